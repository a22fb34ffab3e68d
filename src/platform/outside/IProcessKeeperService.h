#pragma once

#include <string>

// The maker's background process keeper; the game switches its named functions on and off.
class IProcessKeeperService {
public:
    virtual ~IProcessKeeperService() = default;

    virtual void SetFunction(const std::string& key, bool enable) = 0;
};
