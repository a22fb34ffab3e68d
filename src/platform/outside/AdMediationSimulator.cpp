/*
 * Plays the part of an advert network with timers instead of real adverts. A load puts a unit into
 * the loading state and decides at once whether it will fill; a show uses up a ready unit and
 * starts the one advert that can run at a time. Pump moves both forward and then hands the queued
 * events to the listener, so results arrive there and never from inside a load or show call. The
 * times passed to Pump must come from the same clock as the game time link, because the deadlines
 * are set from that.
 */
#include "platform/outside/AdMediationSimulator.h"

#include <algorithm>
#include <cmath>

#include "platform/clock/Random.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/outside/AdOverlay.h"
#include "platform/outside/Settings.h"

namespace {

// Setting keys (upper case so the COINPUSHER_<KEY> environment overrides read well).
constexpr const char* kFillRate = "AD_FILL_RATE";
constexpr const char* kLoadSeconds = "AD_LOAD_SECONDS";
constexpr const char* kInterstitialSeconds = "AD_INTERSTITIAL_SECONDS";
constexpr const char* kRewardedSeconds = "AD_REWARDED_SECONDS";
constexpr const char* kOutcome = "AD_SHOW_OUTCOME";
constexpr const char* kShowOverlay = "AD_SHOW_OVERLAY";

// The order must match the Outcome values, as the position is cast to an outcome and back.
constexpr const char* kOutcomeNames[] = {"complete", "close_early", "fail", "player"};

// Settings are hand-edited: a negative or non-finite time counts as none.
double NonNegative(double value) {
    // The finite check also turns infinity into 0, which would otherwise leave a load or an advert
    // without an end.
    return std::isfinite(value) && value > 0 ? value : 0;
}

}  // namespace

const char* AdEventName(AdEvent event) {
    switch (event) {
        case AdEvent::InterstitialLoaded:
            return "interstitial loaded";
        case AdEvent::InterstitialLoadFailed:
            return "interstitial load failed";
        case AdEvent::InterstitialDisplayed:
            return "interstitial displayed";
        case AdEvent::InterstitialHidden:
            return "interstitial hidden";
        case AdEvent::InterstitialDisplayFailed:
            return "interstitial failed to display";
        case AdEvent::InterstitialClicked:
            return "interstitial clicked";
        case AdEvent::RewardedLoaded:
            return "rewarded loaded";
        case AdEvent::RewardedLoadFailed:
            return "rewarded load failed";
        case AdEvent::RewardedDisplayed:
            return "rewarded displayed";
        case AdEvent::RewardedClicked:
            return "rewarded clicked";
        case AdEvent::RewardedReceivedReward:
            return "rewarded received reward";
        case AdEvent::RewardedHidden:
            return "rewarded hidden";
        case AdEvent::RewardedDisplayFailed:
            return "rewarded failed to display";
    }
    // Reached only for a value outside the cases above. With no default case, a compiler can warn
    // when a new event is not handled.
    return "unknown advert event";
}

void AdMediationSimulator::DeclareSettings() {
    // The defaults come from a fresh Config, so they are written down in one place and match those
    // used when reading.
    const Config config;
    Settings::Declare(kFillRate, config.fillRate);
    Settings::Declare(kLoadSeconds, config.loadSeconds);
    Settings::Declare(kInterstitialSeconds, config.interstitialSeconds);
    Settings::Declare(kRewardedSeconds, config.rewardedSeconds);
    Settings::Declare(kOutcome, kOutcomeNames[static_cast<int>(config.outcome)]);
    Settings::Declare(kShowOverlay, config.showOverlay);
}

std::optional<AdMediationSimulator::Outcome> AdMediationSimulator::ParseOutcome(std::string_view text) {
    // The bound is the number of outcome names and has to grow with them. The match is exact,
    // including case.
    for (int i = 0; i < 4; ++i) {
        if (text == kOutcomeNames[i]) return static_cast<Outcome>(i);
    }
    return std::nullopt;
}

AdMediationSimulator::Config AdMediationSimulator::ConfigFromSettings() {
    Config config;
    // Not limited here, since the load itself handles rates outside 0 to 1.
    config.fillRate = Settings::GetDouble(kFillRate, config.fillRate);
    config.loadSeconds = NonNegative(Settings::GetDouble(kLoadSeconds, config.loadSeconds));
    config.interstitialSeconds =
        NonNegative(Settings::GetDouble(kInterstitialSeconds, config.interstitialSeconds));
    config.rewardedSeconds = NonNegative(Settings::GetDouble(kRewardedSeconds, config.rewardedSeconds));
    const std::string outcome =
        Settings::GetString(kOutcome, kOutcomeNames[static_cast<int>(config.outcome)]);
    if (auto parsed = ParseOutcome(outcome)) {
        // An unknown word leaves the default outcome standing.
        config.outcome = *parsed;
    } else {
        Debug::LogWarning(std::string("settings: ") + kOutcome + " \"" + outcome +
                          "\" is not one of complete, close_early, fail, player; adverts run to the end");
    }
    config.showOverlay = Settings::GetBool(kShowOverlay, config.showOverlay);
    return config;
}

AdMediationSimulator::Links AdMediationSimulator::DefaultLinks() {
    return Links{[] { return Time::timeAsDouble(); }, [] { return Random::Value(); }};
}

AdMediationSimulator::AdMediationSimulator(Config config, Links links)
    : mConfig(config), mLinks(std::move(links)), mSelf(std::make_shared<AdMediationSimulator*>(this)) {
    // A caller may set just one link, such as a fixed draw for a test; an empty one would throw
    // when called.
    if (!mLinks.gameTime) mLinks.gameTime = [] { return Time::timeAsDouble(); };
    if (!mLinks.draw) mLinks.draw = [] { return Random::Value(); };
}

AdMediationSimulator::~AdMediationSimulator() = default;

void AdMediationSimulator::SetSdkKey(const std::string& key) {
    mSdkKey = key;
}

void AdMediationSimulator::Initialize() {
    mInitialized = true;
}

void AdMediationSimulator::Subscribe(Listener listener) {
    // There is one listener, and a later call replaces it.
    mListener = std::move(listener);
}

void AdMediationSimulator::LoadInterstitial(const std::string& adUnitId) {
    Load(false, adUnitId);
}
bool AdMediationSimulator::IsInterstitialReady(const std::string& adUnitId) {
    return IsReady(false, adUnitId);
}
void AdMediationSimulator::ShowInterstitial(const std::string& adUnitId) {
    Show(false, adUnitId);
}
void AdMediationSimulator::LoadRewardedAd(const std::string& adUnitId) {
    Load(true, adUnitId);
}
bool AdMediationSimulator::IsRewardedAdReady(const std::string& adUnitId) {
    return IsReady(true, adUnitId);
}
void AdMediationSimulator::ShowRewardedAd(const std::string& adUnitId) {
    Show(true, adUnitId);
}

void AdMediationSimulator::Load(bool rewarded, const std::string& adUnitId) {
    if (!mInitialized) {
        // The network knows nothing before it is set up; the caller's retry comes after that.
        Queue(rewarded ? AdEvent::RewardedLoadFailed : AdEvent::InterstitialLoadFailed, adUnitId);
        return;
    }
    // Creates an idle unit on first use. The kind is part of the key, so the same id can serve an
    // interstitial and a rewarded advert independently.
    Unit& unit = mUnits[{rewarded, adUnitId}];
    // A unit already on its way or waiting to be shown needs no second load.
    if (unit.state != UnitState::Idle) return;
    unit.state = UnitState::Loading;
    unit.due = mLinks.gameTime() + mConfig.loadSeconds;
    // The result is fixed when the load starts and announced when it is due. Rates of 1 and above
    // or 0 and below need no draw, and NaN counts as no fill. At a rate of 0.8, a draw of 0.79
    // fills and one of 0.8 does not.
    if (mConfig.fillRate >= 1) {
        unit.fills = true;
    } else if (mConfig.fillRate <= 0 || !std::isfinite(mConfig.fillRate)) {
        unit.fills = false;
    } else {
        unit.fills = mLinks.draw() < mConfig.fillRate;
    }
}

bool AdMediationSimulator::IsReady(bool rewarded, const std::string& adUnitId) const {
    // Uses find so that asking about an unknown unit does not create it.
    auto it = mUnits.find({rewarded, adUnitId});
    return it != mUnits.end() && it->second.state == UnitState::Ready;
}

void AdMediationSimulator::Show(bool rewarded, const std::string& adUnitId) {
    const AdEvent failed = rewarded ? AdEvent::RewardedDisplayFailed : AdEvent::InterstitialDisplayFailed;
    // Refused while another advert runs, in which case a ready unit stays ready for a later try.
    if (!IsReady(rewarded, adUnitId) || mShowing) {
        Queue(failed, adUnitId);
        return;
    }
    // Shown or not, a loaded advert is used up.
    mUnits[{rewarded, adUnitId}].state = UnitState::Idle;
    if (mConfig.outcome == Outcome::Fail) {
        Queue(failed, adUnitId);
        return;
    }

    const double now = mLinks.gameTime();
    const double length = Length(rewarded);
    // The end time decides the reward and the closing time decides when the advert goes away by
    // itself. For a 20 second video, complete closes at 20 and close_early at 10, before the
    // reward is due. With the remaining outcome no closing time is set and the advert stays until
    // close is pressed.
    Showing showing{rewarded, adUnitId, now + length, std::nullopt};
    if (mConfig.outcome == Outcome::Complete) showing.closesAt = now + length;
    if (mConfig.outcome == Outcome::CloseEarly) showing.closesAt = now + length / 2;
    mShowing = std::move(showing);
    Queue(rewarded ? AdEvent::RewardedDisplayed : AdEvent::InterstitialDisplayed, adUnitId);

    if (mConfig.showOverlay && Engine::Current()) {
        // The overlay's callbacks hold a weak pointer, which expires together with the simulator,
        // so a press after that does nothing.
        std::weak_ptr<AdMediationSimulator*> self = mSelf;
        mOverlay = std::make_unique<AdOverlay>(
            rewarded,
            [self] {
                if (auto alive = self.lock()) (*alive)->PressClose();
            },
            [self] {
                if (auto alive = self.lock()) (*alive)->PressAdvert();
            });
        mOverlay->SetSecondsLeft(static_cast<int>(std::ceil(length)));
    }
}

void AdMediationSimulator::PressClose() {
    // Does nothing when no advert is running, so a repeated press is harmless.
    if (mShowing) Close(mLinks.gameTime());
}

void AdMediationSimulator::PressAdvert() {
    if (!mShowing) return;
    // A click is only reported; the advert keeps running.
    Queue(mShowing->rewarded ? AdEvent::RewardedClicked : AdEvent::InterstitialClicked, mShowing->adUnitId);
}

void AdMediationSimulator::Pump(double now) {
    // Loads are finished before the running advert is moved on, so within one pump their events
    // come first.
    FinishLoads(now);
    RunShowing(now);
    // Events queued by the listener itself (a reload, a new show) go out on a later pump.
    std::vector<Pending> due;
    // Taking the whole list also keeps the loop valid while the listener queues more events.
    due.swap(mPending);
    for (const Pending& pending : due) {
        // Without a listener the events of this pump are dropped, not saved up.
        if (mListener) mListener(pending.event, pending.adUnitId);
    }
}

void AdMediationSimulator::FinishLoads(double now) {
    for (auto& [key, unit] : mUnits) {
        if (unit.state != UnitState::Loading || unit.due > now) continue;
        // A load without fill goes back to idle, which is what allows the caller to try again.
        unit.state = unit.fills ? UnitState::Ready : UnitState::Idle;
        const bool rewarded = key.first;
        if (unit.fills) {
            Queue(rewarded ? AdEvent::RewardedLoaded : AdEvent::InterstitialLoaded, key.second);
        } else {
            Queue(rewarded ? AdEvent::RewardedLoadFailed : AdEvent::InterstitialLoadFailed, key.second);
        }
    }
}

void AdMediationSimulator::RunShowing(double now) {
    if (!mShowing) return;
    Showing& showing = *mShowing;
    // Checked before closing, so when both fall into the same pump the reward is reported before
    // the advert is hidden. The flag keeps it from being sent twice.
    if (showing.rewarded && !showing.rewardSent && now >= showing.endsAt) {
        showing.rewardSent = true;
        Queue(AdEvent::RewardedReceivedReward, showing.adUnitId);
    }
    if (mOverlay) {
        const double left = std::max(0.0, showing.endsAt - now);
        const double length = Length(showing.rewarded);
        // Rounded up, so the display reads 1 until the very end: 0.2 seconds left shows as 1.
        mOverlay->SetSecondsLeft(static_cast<int>(std::ceil(left)));
        // An advert of length 0 counts as finished, which avoids a division by zero.
        mOverlay->SetProgress(length > 0.0 ? static_cast<float>(1.0 - left / length) : 1.0f);
    }
    // Must stay last: closing empties mShowing, and the reference above would then refer to
    // nothing.
    if (showing.closesAt && now >= *showing.closesAt) Close(now);
}

void AdMediationSimulator::Close(double now) {
    // An advert must be running. Its data is moved out first, because the events below still need
    // the id and the reward state after the slot is cleared.
    Showing showing = std::move(*mShowing);
    mShowing.reset();
    mOverlay.reset();
    if (showing.rewarded) {
        // Closed at the very end, before a pump saw the end: the video was still watched through.
        if (!showing.rewardSent && now >= showing.endsAt)
            Queue(AdEvent::RewardedReceivedReward, showing.adUnitId);
        Queue(AdEvent::RewardedHidden, showing.adUnitId);
    } else {
        // Closing frees the slot at once, so another ready unit can be shown even before this
        // event is delivered.
        Queue(AdEvent::InterstitialHidden, showing.adUnitId);
    }
}

void AdMediationSimulator::Queue(AdEvent event, const std::string& adUnitId) {
    // Copies the id, so the event outlives the advert or argument it came from.
    mPending.push_back({event, adUnitId});
}

double AdMediationSimulator::Length(bool rewarded) const {
    return rewarded ? mConfig.rewardedSeconds : mConfig.interstitialSeconds;
}
