/*
 * Holds the shared line buffer and forwards finished lines to Debug.
 */
#include "core/Log.h"

#include "platform/engine/Debug.h"

std::ostringstream& Log::Builder() {
    static std::ostringstream builder;
    return builder;
}

void Log::Write(const std::string& line) {
    Debug::Log(line);
}
