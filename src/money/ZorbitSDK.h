#pragma once

#include <functional>
#include <optional>
#include <string>

#include "money/RewardInCustomEvent.h"
#include "platform/engine/Behaviour.h"

// The game's side of the cash-out service, on the persistent object "ZorbitSDK" that the service
// answers by message. It asks for balance and currency refreshes and launch events, keeps the last
// known balance, currency symbol, country and currency factor in the store (so screens can show them
// at once and offline), and hands the answers to the waiting callbacks.
class ZorbitSDK : public Behaviour {
public:
    static constexpr const char* kObjectName = "ZorbitSDK";
    static constexpr const char* kCashKey = "ZorbitSDK.LocalZorbitCash";
    static constexpr const char* kCoinKey = "ZorbitSDK.LocalZorbitCoin";
    static constexpr const char* kCurrencyFlagKey = "ZorbitSDK.LocalZorbitCurrencyFlag";
    static constexpr const char* kCountryKey = "ZorbitSDK.LocalZorbitCountry";
    static constexpr const char* kLocalCurrencyKey = "ZorbitSDK.KeyLocalZorbitLocalCurrency";
    static constexpr const char* kDollarCurrencyRateKey = "ZorbitSDK.KeyLocalZorbitDollarCurrencyRate";
    static constexpr const char* kScaleKey = "ZorbitSDK.KeyLocalZorbitScale";
    static constexpr float kInitDelay = 0.1f;

    using ResultAction = std::function<void(bool success)>;
    using LaunchAction = std::function<void(bool success, const std::optional<RewardInCustomEvent>& reward)>;

    // The object, created (and kept across scene loads) on first use; nullptr when no engine runs.
    static ZorbitSDK* Instance();

    // Right after the service's own start: refreshes the balance and the currency a moment later.
    void Init();

    // Asks the service for the balance; callback (one-shot, replacing a waiting one) gets whether the
    // refresh worked. The standing observer hears every answer.
    void UpdateUserInfo(ResultAction callback);
    void OnUpdateUserInfoFinish(const std::string& result);
    void UpdateCurrencyInfo(ResultAction callback);
    void OnUpdateCurrencyInfoFinish(const std::string& result);

    // The cached values, readable without the object.
    static double GetCash();
    static int GetCoin();
    static std::string GetCurrencyFlag();
    static std::string GetCountry();
    // Units of the player's currency per dollar; defaultValue when nothing usable is cached.
    static double GetLocalCurrency(double defaultValue);

    // Asks for the reward of event number sequence. There is one callback slot: a second launch before
    // the first answer takes it, and both answers then go to the second callback.
    void LaunchEvent(int sequence, LaunchAction callback);
    // "0" (or no answer) grants nothing; otherwise "<sequence>,<type>,<content>".
    void OnLaunchEventFinish(const std::string& result);

    // The service's screens; onZorbitExit runs as soon as the screen has been asked for.
    void OpenCashOut(const std::function<void()>& onZorbitExit);
    void OpenDetail(const std::function<void()>& onZorbitExit);
    void OpenGiftCard(const std::function<void()>& onZorbitExit);

    // One observer slot; the last setter wins.
    void SetUpdateUserStaticAction(ResultAction action) { OnUpdateUserStaticAction = std::move(action); }

    void Awake() override;
    void OnDestroy() override;
    // Back in the game: the player may have cashed out meanwhile.
    void OnApplicationFocus(bool hasFocus) override;

    ResultAction OnUpdateUserInfoFinishAction;
    ResultAction OnUpdateCurrencyInfoFinishAction;
    ResultAction OnUpdateUserStaticAction;
    LaunchAction OnLaunchEventFinishAction;

    // The reward an answer other than "0" describes; fields it lacks or cannot say read as 0 / "".
    static RewardInCustomEvent ParseLaunchAnswer(const std::string& result);

private:
    Routine IInit();
    void StoreUserInfo();
    void StoreCurrencyInfo();
};
