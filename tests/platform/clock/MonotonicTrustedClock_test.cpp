#include "platform/clock/MonotonicTrustedClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock/FakeClock.h"
#include "platform/outside/ITimeService.h"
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

// ---- The machine's boot clock and the time service -------------------------------------------------

namespace {

// A time server the test sets to answer, stay silent or answer from some moment on.
class ScriptedTimeService : public ITimeService {
public:
    explicit ScriptedTimeService(std::function<std::optional<std::chrono::system_clock::time_point>()> answer)
        : mAnswer(std::move(answer)) {}
    std::optional<std::chrono::system_clock::time_point> TrueNow() override { return mAnswer(); }

private:
    std::function<std::optional<std::chrono::system_clock::time_point>()> mAnswer;
};

// One machine: the true time, the device clock the player sets, the time since boot (which runs on)
// and the boot id; restarts of the game and of the machine share the store.
class TrustedClockOnAMachine : public MonotonicTrustedClockTest {
protected:
    enum class Service { Answers, Offline, Late };

    // The device starts right, as it came from the shop.
    TrustedClockOnAMachine() { device.SetDevice(TrueLocal()); }

    std::unique_ptr<MonotonicTrustedClock> StartGame(Service service) {
        runStart = sinceBoot;
        MonotonicTrustedClock::Sources sources;
        sources.device = std::make_unique<DeviceView>(device);
        sources.elapsed = [this] { return sinceBoot; };
        sources.sinceBoot = [this] { return sinceBoot; };
        sources.bootId = [this] { return bootId; };
        if (service != Service::Offline) {
            sources.timeService = std::make_unique<ScriptedTimeService>(
                [this, service]() -> std::optional<std::chrono::system_clock::time_point> {
                    if (service == Service::Late && sinceBoot - runStart < 30s) return std::nullopt;
                    return trueTime;
                });
        }
        return std::make_unique<MonotonicTrustedClock>(std::move(sources));
    }
    // Real time passes: the true time, the boot clock and the device clock run together.
    void Pass(std::chrono::nanoseconds span) {
        trueTime += std::chrono::duration_cast<std::chrono::system_clock::duration>(span);
        sinceBoot += span;
        device.Advance(std::chrono::duration<double>(span).count());
    }
    void Play(std::chrono::seconds span, MonotonicTrustedClock& clock) {
        for (auto at = 0s; at < span; at += 1s) {
            Pass(1s);
            clock.Tick();
        }
        PrefsStore::CommitFrame();
    }
    void Reboot() {
        bootId = "boot-" + std::to_string(++boots);
        sinceBoot = 20s;
    }
    void MoveDevice(int days) { device.SetDevice(device.DeviceNow().AddDays(days)); }
    DateTime TrueLocal() const { return DateTime::FromSystemLocal(trueTime); }

    std::chrono::system_clock::time_point trueTime = std::chrono::system_clock::now();
    std::chrono::nanoseconds sinceBoot = 600s;
    std::chrono::nanoseconds runStart{0};
    std::string bootId = "boot-0";
    int boots = 0;
};

}  // namespace

// The device clock moved three days either way between two runs, or during a run, leaves game time on
// the true time while the time service answers or the machine has not restarted.
TEST_F(TrustedClockOnAMachine, AMovedDeviceClockMovesNoGameTime) {
    struct Case {
        const char* name;
        int days;
        bool duringTheRun;
        bool reboot;
        Service service;
    };
    const Case cases[] = {
        {"+3 days between runs, same boot, no service", 3, false, false, Service::Offline},
        {"-3 days between runs, same boot, no service", -3, false, false, Service::Offline},
        {"+3 days between runs, restarted machine, service answers", 3, false, true, Service::Answers},
        {"-3 days between runs, restarted machine, service answers", -3, false, true, Service::Answers},
        {"+3 days during the run, no service", 3, true, false, Service::Offline},
        {"-3 days during the run, service answers", -3, true, true, Service::Answers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.SetDevice(TrueLocal());
        PrefsStore::DeleteAll();
        {
            auto first = StartGame(Service::Answers);
            Play(60s, *first);
            if (c.duringTheRun) {
                MoveDevice(c.days);
                Play(60s, *first);
                EXPECT_LE(std::abs((first->Now() - TrueLocal()).TotalSeconds()), 1.0);
            }
        }
        Pass(10min);
        if (!c.duringTheRun) MoveDevice(c.days);
        if (c.reboot) Reboot();
        auto next = StartGame(c.service);
        EXPECT_LE(std::abs((next->Now() - TrueLocal()).TotalSeconds()), 1.0)
            << "game time " << next->Now().Ticks() << ", true " << TrueLocal().Ticks();
        Play(120s, *next);
        EXPECT_LE(std::abs((next->Now() - TrueLocal()).TotalSeconds()), 1.0);
    }
}

// Without a time service and after a restart of the machine only the device clock is left: it counts
// forward, never back past the last trusted time; a late answer of the service moves time forward only.
TEST_F(TrustedClockOnAMachine, WithNeitherTheDeviceCountsButNeverBackwards) {
    DateTime last;
    {
        auto first = StartGame(Service::Answers);
        Play(60s, *first);
        last = first->Now();
    }
    MoveDevice(-3);
    Reboot();
    auto back = StartGame(Service::Offline);
    EXPECT_GE(back->Now(), last.AddSeconds(-1));
    EXPECT_LT(back->Now(), last.AddSeconds(60));
    EXPECT_EQ(back->basis(), MonotonicTrustedClock::Basis::Device);
    back.reset();

    MoveDevice(6);  // three days ahead of the true time now
    Reboot();
    auto late = StartGame(Service::Late);
    EXPECT_GE(late->Now(), TrueLocal().AddDays(3).AddSeconds(-1));
    Play(40s, *late);
    EXPECT_EQ(late->basis(), MonotonicTrustedClock::Basis::TimeService);
    EXPECT_GE(late->Now(), TrueLocal().AddDays(3)) << "a late answer never takes back what was counted";
}

// What another version left, or a damaged value, falls back to the device clock with a warning.
TEST_F(TrustedClockOnAMachine, ADamagedBootRecordFallsBackToTheDevice) {
    { Play(5s, *StartGame(Service::Offline)); }
    PrefsStore::SetString(MonotonicTrustedClock::kSinceBootKey, "soon");
    ScopedLogCapture log;
    auto clock = StartGame(Service::Offline);
    EXPECT_EQ(clock->basis(), MonotonicTrustedClock::Basis::Device);
    EXPECT_TRUE(log.Contains(std::string(MonotonicTrustedClock::kSinceBootKey)));
}

// A headless run's simulated time runs ahead of the machine's: the next start on the same boot goes on
// from where it ended plus the time since, even when the time service answers the machine's earlier
// time; after a restart of the machine the answer cannot take the counted time back either.
TEST_F(TrustedClockOnAMachine, ACountedTimeAheadOfTheServiceIsKept) {
    struct Case {
        const char* name;
        bool reboot;
        Service service;
        std::chrono::seconds sinceLastRun;  // of the 10 minutes between the runs, what the start carries
    };
    const Case cases[] = {
        {"same boot, service answers", false, Service::Answers, 600s},
        {"same boot, service late", false, Service::Late, 600s},
        {"restarted machine, service answers", true, Service::Answers, 0s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsStore::DeleteAll();
        { Play(5s, *StartGame(Service::Answers)); }
        // What that run counted: two simulated hours in its five seconds.
        const DateTime counted = TrueLocal().AddSeconds(7200);
        PrefsEncoding::SaveTime(MonotonicTrustedClock::kLastTrustedKey, counted);
        PrefsStore::CommitFrame();
        Pass(10min);
        if (c.reboot) Reboot();
        auto next = StartGame(c.service);
        Play(40s, *next);
        EXPECT_NEAR((next->Now() - counted).TotalSeconds(), static_cast<double>(c.sinceLastRun.count()) + 40.0, 1.0);
    }
}
