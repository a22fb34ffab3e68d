/*
 * Reports the user's new-or-old state and channel, then repeats the report on a timer. Init
 * settles IsNewUser from the stored preference before the first upload, then starts the routine.
 * Upload19 stores the time it ran, and the routine compares that time with the clock to decide
 * when to send again.
 */
#include "services/CompanySDK.h"

#include <time.h>

#include <chrono>

#include "platform/clock/TrustedClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/store/PrefsStore.h"
#include "services/CompanySDKInterfaces.h"

namespace {

Handle<CompanySDK>& InstanceSlot() {
    static Handle<CompanySDK> instance;
    return instance;
}

long DeviceUtcOffsetSeconds() {
    const time_t now = ::time(nullptr);
    tm local{};
    ::localtime_r(&now, &local);
    return local.tm_gmtoff;
}

}  // namespace

CompanySDK* CompanySDK::Instance() {
    Handle<CompanySDK>& instance = InstanceSlot();
    if (!instance) {
        GameObject* object = GameObject::Create(kObjectName);
        if (!object) return nullptr;
        Object::DontDestroyOnLoad(object);
        instance = object->AddComponent<CompanySDK>();
    }
    return instance.Get();
}

void CompanySDK::Init(bool isOldUserWithoutCompanySDK) {
    IsOldUserWithoutCompanySDK = isOldUserWithoutCompanySDK;
    // A missing key reads as 1, so the first run counts as new; the key is then set to 0 for later
    // runs. The old-user flag overrides the result but still uses up that first run.
    IsNewUser = PrefsStore::GetInt(kIsNewUserKey, 1) == 1;
    if (IsNewUser) {
        if (IsOldUserWithoutCompanySDK) IsNewUser = false;
        PrefsStore::SetInt(kIsNewUserKey, 0);
    }
    Upload19();
    // Stops the timer of an earlier Init, so that two never run side by side.
    StopRoutine(mTimer);
    mTimer = StartRoutine(IUpload19Timer());
}

void CompanySDK::Upload19() {
    CompanySDKInterfaces::Statistics::Upload19Statistics(IsNewUser, Channel);
    PrefsStore::SetInt(kLastUpload19TimeKey, static_cast<int>(NowUtcSeconds()));
}

// The first check comes 16 s after start-up, then one a minute; a report goes out when the last one is
// more than eight hours old.
Routine CompanySDK::IUpload19Timer() {
    co_await WaitSeconds{FIRST_CHECK_DELAY};
    while (true) {
        // The test is strict: a gap of exactly 28800 seconds waits for the next check.
        if (NowUtcSeconds() - PrefsStore::GetInt(kLastUpload19TimeKey, 0) > UPLOAD19_INTERVAL) Upload19();
        co_await WaitSeconds{CHECK_INTERVAL};
    }
}

int64_t CompanySDK::NowUtcSeconds() {
    constexpr int64_t kTicksPerSecond = 10'000'000;
    static const int64_t epochTicks = DateTime::FromParts(1970, 1, 1).Ticks();
    // A tick is 100 ns. At UTC+7 the local count is 25200 seconds ahead, and subtracting the
    // device offset below brings it back to UTC.
    const int64_t localSeconds = (TrustedClock::Now().Ticks() - epochTicks) / kTicksPerSecond;
    return localSeconds - DeviceUtcOffsetSeconds();
}
