#pragma once

#include <string>

// The maker's attribution service: tells which channel the install came from and what kind of user the
// player is (8 or -1 an ordinary user, anything else a money user), and takes a few milestone events.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    // The keys are held for the service's own use; implementations never log or store them.
    virtual void Init(int id45, const std::string& cid, const std::string& proKey,
                      const std::string& accessKey, bool oldUser) = 0;
    virtual std::string GetChannel() = 0;
    virtual int GetUserType() = 0;
    virtual void AfStaitistic(const std::string& name, const std::string& value,
                              const std::string& eventType) = 0;
};
