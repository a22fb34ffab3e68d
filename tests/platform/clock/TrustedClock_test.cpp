/*
 * Drives the global trusted clock, first through fake sources installed for a scope and then
 * through the real start-up path that reads the prefs store. The source and the store are global,
 * so each test has to take down what it set up.
 */
#include "platform/clock/TrustedClock.h"

#include <gtest/gtest.h>

#include "platform/clock/FakeClock.h"
#include "platform/clock/MonotonicTrustedClock.h"
#include "platform/clock/ScopedClockSource.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

TEST(TrustedClockTest, AScopedFakeClockDrivesBothTimesAndIsRemovedAfter) {
    auto owned = std::make_unique<FakeClock>(DateTime::FromParts(2026, 6, 1, 12, 0, 0));
    // Taken before ownership moves into the scope, and usable only while that scope holds the
    // clock.
    FakeClock& fake = *owned;
    auto outer = std::make_unique<FakeClock>(DateTime::FromParts(2000, 1, 1));
    ScopedClockSource outerScope(std::move(outer));
    {
        ScopedClockSource scope(std::move(owned));
        EXPECT_EQ(TrustedClock::Now(), DateTime::FromParts(2026, 6, 1, 12, 0, 0));
        fake.Advance(1.5);
        EXPECT_EQ(TrustedClock::Now(), DateTime::FromParts(2026, 6, 1, 12, 0, 1, 500));
        // Moving the device time must leave the trusted time alone.
        fake.SetDevice(DateTime::FromParts(2020, 1, 1));
        EXPECT_EQ(TrustedClock::DeviceNow(), DateTime::FromParts(2020, 1, 1));
        EXPECT_EQ(TrustedClock::Now(), DateTime::FromParts(2026, 6, 1, 12, 0, 1, 500));
    }
    // Leaving the inner scope brings back the outer clock, not an empty source.
    EXPECT_EQ(TrustedClock::Now(), DateTime::FromParts(2000, 1, 1));
}

TEST(TrustedClockTest, StartReadsThePersistedTrustedTime) {
    PrefsStore::Open(std::make_unique<MemoryPrefsBackend>());
    const DateTime future = DateTime::FromParts(2100, 1, 1);
    // Saved before Start, which must pick the value up.
    PrefsEncoding::SaveTime(MonotonicTrustedClock::kLastTrustedKey, future);
    TrustedClock::Start();
    EXPECT_GE(TrustedClock::Now(), future);
    TrustedClock::Tick();
    EXPECT_GE(PrefsEncoding::GetTime(MonotonicTrustedClock::kLastTrustedKey), future);
    TrustedClock::SetSource(nullptr);
    PrefsStore::Abandon();
}
