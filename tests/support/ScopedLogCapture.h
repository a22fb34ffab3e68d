/*
 * Swaps the log sink for one that stores each message with its level, and offers searches over
 * what was stored. The previous sink comes back on destruction, so captures that overlap must end
 * in the reverse order of their start.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

// Collects what the platform log receives while it lives, and restores the previous sink after.
class ScopedLogCapture {
public:
    ScopedLogCapture()
        : mPrevious(Debug::SetSink([this](Debug::Level level, std::string_view text) {
              // The text is a view owned by the caller, so it is copied to outlive the call.
              // Messages are not passed on to the previous sink.
              lines.emplace_back(level, std::string(text));
          })) {}
    // The sink is replaced before the members are destroyed, so no message can reach a list that
    // is gone.
    ~ScopedLogCapture() { Debug::SetSink(std::move(mPrevious)); }
    // The installed sink points to this object, which therefore must not be copied.
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    int Count(Debug::Level level) const {
        int count = 0;
        for (const auto& line : lines)
            count += line.first == level ? 1 : 0;
        return count;
    }

    // Counts messages, not matches: a text holding the part twice counts once, and an empty part
    // matches any text.
    int Count(Debug::Level level, std::string_view part) const {
        int count = 0;
        for (const auto& line : lines)
            count += line.first == level && line.second.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    bool Contains(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.second.find(part) != std::string::npos) return true;
        }
        return false;
    }

    bool Contains(Debug::Level level, std::string_view part) const { return Count(level, part) > 0; }

    // The texts logged at that level, in order.
    std::vector<std::string> Texts(Debug::Level level) const {
        std::vector<std::string> texts;
        for (const auto& line : lines) {
            if (line.first == level) texts.push_back(line.second);
        }
        return texts;
    }

    // Declared before mPrevious, whose initializer installs the sink, so the list exists when the
    // first message arrives.
    std::vector<std::pair<Debug::Level, std::string>> lines;

private:
    Debug::Sink mPrevious;
};
