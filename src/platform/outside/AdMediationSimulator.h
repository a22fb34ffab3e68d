#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/outside/IAdMediationService.h"

class AdOverlay;

// Local advert network. A unit loads after a delay of game time and fills with the configured rate (a
// draw of the game's random source, made only when the rate is strictly between 0 and 1); a unit that
// did not fill reports a failed load. Showing a loaded unit uses it up and covers the screen with the
// overlay for the advert's length; a rewarded video grants its reward only once it has run to the end.
// Nobody watches a headless run, so the outcome setting decides how a shown advert ends: it runs to
// the end and closes, it is closed at half time, it fails to display, or (windowed play) it waits for
// the player's tap on the close button. The player may close any advert early with that button.
class AdMediationSimulator : public IAdMediationService {
public:
    enum class Outcome { Complete, CloseEarly, Fail, Player };

    struct Config {
        double fillRate = 1.0;
        double loadSeconds = 2.0;
        double interstitialSeconds = 5.0;
        double rewardedSeconds = 15.0;
        Outcome outcome = Outcome::Complete;
        // Covers the screen while an advert shows (only when an engine runs).
        bool showOverlay = true;
    };

    struct Links {
        std::function<double()> gameTime;
        // Uniform in [0, 1]: the fill draw.
        std::function<float()> draw;
    };

    // Declares the simulator's settings with their defaults; call before Settings::Load.
    static void DeclareSettings();
    // The configuration the settings give; an unknown outcome is logged and the default kept.
    static Config ConfigFromSettings();
    // "complete", "close_early", "fail", "player".
    static std::optional<Outcome> ParseOutcome(std::string_view text);
    // Game time and the game's random source.
    static Links DefaultLinks();

    AdMediationSimulator(Config config, Links links);
    ~AdMediationSimulator() override;

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    void Subscribe(Listener listener) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    bool IsShowingAd() const override { return IsShowing(); }
    void Pump(double now) override;

    // The player's taps on the overlay: the close button, and the advert itself.
    void PressClose();
    void PressAdvert();

    bool IsShowing() const { return mShowing.has_value(); }
    // The overlay of the advert on screen, or nullptr.
    AdOverlay* overlay() const { return mOverlay.get(); }
    const Config& config() const { return mConfig; }

private:
    enum class UnitState { Idle, Loading, Ready };
    struct Unit {
        UnitState state = UnitState::Idle;
        double due = 0;
        bool fills = false;
    };
    struct Showing {
        bool rewarded;
        std::string adUnitId;
        double endsAt;
        std::optional<double> closesAt;  // when nobody taps: the outcome's own close
        bool rewardSent = false;
    };
    struct Pending {
        AdEvent event;
        std::string adUnitId;
    };
    using UnitKey = std::pair<bool, std::string>;  // rewarded?, unit id

    void Load(bool rewarded, const std::string& adUnitId);
    bool IsReady(bool rewarded, const std::string& adUnitId) const;
    void Show(bool rewarded, const std::string& adUnitId);
    void Queue(AdEvent event, const std::string& adUnitId);
    void FinishLoads(double now);
    void RunShowing(double now);
    void Close(double now);
    double Length(bool rewarded) const;

    Config mConfig;
    Links mLinks;
    Listener mListener;
    std::string mSdkKey;
    bool mInitialized = false;
    std::map<UnitKey, Unit> mUnits;
    std::optional<Showing> mShowing;
    std::vector<Pending> mPending;
    std::unique_ptr<AdOverlay> mOverlay;
    // The overlay's buttons hold this weakly: a tap after the simulator is gone does nothing.
    std::shared_ptr<AdMediationSimulator*> mSelf;
};
