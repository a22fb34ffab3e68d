#pragma once

#include <sstream>
#include <string>

// The game's own diagnostic log. It is switched off in every build, so nothing passed to it reaches the
// platform log; it stays so a developer can switch it on while working on a subsystem.
class Log {
public:
    static constexpr bool LOG_ENABLED = false;
    static constexpr const char* LOG_COLOR = "#0C7325";
    static constexpr const char* LOG_COLOR_TAG_START = "<color=#0C7325>";
    static constexpr const char* LOG_COLOR_TAG_END = "</color>";

    // Each argument's text followed by one space, as one line.
    template <typename... Args>
    static void print(const Args&... args) {
        if constexpr (LOG_ENABLED) Write(Join(args...));
    }

    // The same line wrapped in the log colour.
    template <typename... Args>
    static void printc(const Args&... args) {
        if constexpr (LOG_ENABLED) Write(LOG_COLOR_TAG_START + Join(args...) + LOG_COLOR_TAG_END);
    }

private:
    template <typename... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream& builder = Builder();
        builder.str("");
        ((builder << args << ' '), ...);
        return builder.str();
    }

    static std::ostringstream& Builder();
    static void Write(const std::string& line);
};
