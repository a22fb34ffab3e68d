/*
 * Routes each log call through Write, which hands it to the installed sink or else prints it to
 * stderr. The sink and the verbose flag live in one process-wide state.
 */
#include "platform/engine/Debug.h"

#include <cstdio>

namespace {

struct LogState {
    Debug::Sink sink;
    bool verbose = false;
};

// A function-local static is built on first use, so logging also works during static
// initialisation.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Debug::Log(std::string_view message) { Write(Level::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(Level::Warning, message); }
void Debug::LogError(std::string_view message) { Write(Level::Error, message); }

void Debug::Write(Level level, std::string_view message) {
    LogState& state = State();
    // A sink receives info lines too, whatever the verbose flag says.
    if (state.sink) {
        state.sink(level, message);
        return;
    }
    if (level == Level::Info && !state.verbose) return;
    // The precision bounds the output because a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Debug::Sink Debug::SetSink(Sink sink) {
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void Debug::SetVerbose(bool verbose) { State().verbose = verbose; }

const char* Debug::LevelName(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "?";
}
