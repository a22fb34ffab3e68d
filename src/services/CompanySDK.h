#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

// Sends the maker the new-user and channel report (protocol 19): once at start-up, and again whenever
// eight hours have passed since the last one. Lives on its own persistent object "CompanySDK".
class CompanySDK : public Behaviour {
public:
    static constexpr const char* kObjectName = "CompanySDK";
    static constexpr const char* kIsNewUserKey = "CompanySDK.IsNewUser";
    static constexpr const char* kLastUpload19TimeKey = "CompanySDK.LastUpload19Time";
    static constexpr int UPLOAD19_INTERVAL = 28800;  // seconds
    static constexpr float FIRST_CHECK_DELAY = 16;
    static constexpr float CHECK_INTERVAL = 60;

    // The object, created (and kept across scene loads) on first use; nullptr when no engine runs.
    static CompanySDK* Instance();

    // Once at start-up, right after the statistics service starts.
    void Init(bool isOldUserWithoutCompanySDK);

    // Seconds since 1970-01-01 UTC by the game's clock (TrustedClock's local time less the device's
    // current UTC offset), so a fake clock drives the report in tests.
    static int64_t NowUtcSeconds();

    bool IsNewUser = true;
    bool IsOldUserWithoutCompanySDK = false;
    std::string Channel = "200";

private:
    void Upload19();
    Routine IUpload19Timer();

    RoutineHandle mTimer;
};
