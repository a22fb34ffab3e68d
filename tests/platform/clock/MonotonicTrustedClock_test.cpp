#include "platform/clock/MonotonicTrustedClock.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/clock/FakeClock.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "support/ScopedLogCapture.h"

namespace {

using namespace std::chrono_literals;

// One "device": its wall clock, which the player may change, and a monotonic clock, which only runs.
// Runs of the game share the store, as restarts do.
class MonotonicTrustedClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        disk = std::make_shared<MemoryPrefsBackend::Data>();
        PrefsStore::Open(std::make_unique<MemoryPrefsBackend>(disk));
    }
    void TearDown() override { PrefsStore::Abandon(); }

    // A new run of the game: the clock reads the store as it stands.
    std::unique_ptr<MonotonicTrustedClock> StartRun() {
        return std::make_unique<MonotonicTrustedClock>(std::make_unique<DeviceView>(device),
                                                       [this] { return steady; });
    }

    void Wait(std::chrono::nanoseconds span) {
        steady += span;
        device.Advance(std::chrono::duration<double>(span).count());
    }

    // Lets the clock under test read the shared device clock while the test keeps moving it.
    class DeviceView : public ClockSource {
    public:
        explicit DeviceView(FakeClock& clock) : mClock(clock) {}
        DateTime Now() override { return mClock.DeviceNow(); }
        DateTime DeviceNow() override { return mClock.DeviceNow(); }

    private:
        FakeClock& mClock;
    };

    std::shared_ptr<MemoryPrefsBackend::Data> disk;
    FakeClock device{DateTime::FromParts(2026, 12, 23, 8, 0, 0)};
    std::chrono::nanoseconds steady{5'000'000'000};
};

}  // namespace

TEST_F(MonotonicTrustedClockTest, StartsAtTheDeviceTimeAndRunsWithTheMonotonicClock) {
    auto clock = StartRun();
    const DateTime start = device.DeviceNow();
    EXPECT_EQ(clock->Now(), start);
    Wait(90s);
    EXPECT_EQ(clock->Now(), start.AddSeconds(90));
}

TEST_F(MonotonicTrustedClockTest, MovingTheDeviceClockDuringARunChangesNothing) {
    auto clock = StartRun();
    const DateTime start = clock->Now();
    device.SetDevice(start.AddDays(-3));
    Wait(10s);
    EXPECT_EQ(clock->Now(), start.AddSeconds(10));
    device.SetDevice(start.AddDays(5));
    EXPECT_EQ(clock->Now(), start.AddSeconds(10));
    // The device time itself is still reported as it stands.
    EXPECT_EQ(clock->DeviceNow(), start.AddDays(5));
}

TEST_F(MonotonicTrustedClockTest, NeverRunsBehindThePersistedTimeAfterTheDeviceIsSetBack) {
    DateTime lastSeen;
    {
        auto clock = StartRun();
        for (int frame = 0; frame < 600; ++frame) {
            Wait(50ms);
            clock->Tick();
            lastSeen = clock->Now();
        }
    }
    PrefsStore::CommitFrame();
    // The player winds the device back a day and restarts the game.
    device.SetDevice(device.DeviceNow().AddDays(-1));
    auto next = StartRun();
    // At most one second of the last run was not yet persisted.
    EXPECT_GE(next->Now(), lastSeen.AddSeconds(-1));
    Wait(30s);
    EXPECT_GE(next->Now(), lastSeen.AddSeconds(29));
}

TEST_F(MonotonicTrustedClockTest, FollowsTheDeviceForwardAcrossRestarts) {
    { StartRun()->Tick(); }
    device.SetDevice(device.DeviceNow().AddDays(2));
    auto next = StartRun();
    EXPECT_EQ(next->Now(), device.DeviceNow());
}

TEST_F(MonotonicTrustedClockTest, PersistsAtMostOncePerSecond) {
    auto clock = StartRun();
    const std::string key(MonotonicTrustedClock::kLastTrustedKey);
    clock->Tick();
    const std::string first = PrefsStore::GetString(key);
    EXPECT_EQ(PrefsEncoding::ParseTicks(first), clock->Now());

    Wait(999ms);
    clock->Tick();
    EXPECT_EQ(PrefsStore::GetString(key), first);
    Wait(1ms);
    clock->Tick();
    EXPECT_EQ(PrefsEncoding::ParseTicks(PrefsStore::GetString(key)), clock->Now());
}

TEST_F(MonotonicTrustedClockTest, NeverStepsBackWhenTheMonotonicSourceDoes) {
    auto clock = StartRun();
    Wait(10s);
    const DateTime later = clock->Now();
    steady -= 5s;
    EXPECT_EQ(clock->Now(), later);
}

TEST_F(MonotonicTrustedClockTest, DamagedPersistedTimeFallsBackToTheDevice) {
    PrefsStore::SetString(MonotonicTrustedClock::kLastTrustedKey, "yesterday");
    ScopedLogCapture log;
    auto clock = StartRun();
    EXPECT_EQ(clock->Now(), device.DeviceNow());
    EXPECT_TRUE(log.Contains("__trusted_clock_last"));
}
