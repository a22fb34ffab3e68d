#pragma once

#include <string>

// The game's bridge to the maker's background process keeper.
class VexaProcessDaemonInterfaces {
public:
    static void SetFunction(const std::string& key, bool enable);
};
