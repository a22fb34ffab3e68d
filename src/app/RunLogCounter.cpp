/*
 * Stands in front of the log's sink while it lives: counts errors and warnings, then forwards or
 * prints each line.
 */
#include "app/RunLogCounter.h"

#include <cstdio>
#include <utility>

RunLogCounter::RunLogCounter(bool verbose) : mVerbose(verbose) {
    // The sink holds a pointer to this object, so the destructor must replace it.
    mPrevious = Debug::SetSink([this](Debug::Level level, std::string_view message) { Receive(level, message); });
}

RunLogCounter::~RunLogCounter() {
    Debug::SetSink(std::move(mPrevious));
}

void RunLogCounter::Receive(Debug::Level level, std::string_view message) {
    if (level == Debug::Level::Error) ++mErrors;
    if (level == Debug::Level::Warning) ++mWarnings;
    if (mPrevious) {
        mPrevious(level, message);
        return;
    }
    // The log's own stderr line.
    if (level == Debug::Level::Info && !mVerbose) return;
    std::fprintf(stderr, "[%s] %.*s\n", Debug::LevelName(level), static_cast<int>(message.size()), message.data());
}
