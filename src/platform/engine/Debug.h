#pragma once

#include <functional>
#include <string>
#include <string_view>

// The platform log: the few warnings and errors the game reports, with a level, to stderr.
// Tests install a sink to read what was logged.
class Debug {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(Level level, std::string_view message);

    // Replaces the stderr sink; an empty sink restores it. Returns the previous one.
    static Sink SetSink(Sink sink);

    // Info lines are dropped unless verbose (the game's own diagnostics stay quiet by default).
    static void SetVerbose(bool verbose);

    static const char* LevelName(Level level);
};
