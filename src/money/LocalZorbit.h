#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "money/ZorbitSDK.h"
#include "platform/clock/DateTime.h"

// The local cash ledger of money users whose rewards the game books itself, one object for the whole
// run. It holds cash (dollars) and points, and whenever it has run ahead of the cash-out service's
// balance by a set margin it asks the service, through a launch event on a reward id of its own, to
// credit the player; when the service balance drops back after a cash-out it books the amount off.
class LocalZorbit {
public:
    static constexpr int ASK_TIME_DELTA = 20;  // seconds between two asks of one kind
    static constexpr double MaxMoneyUS = 100.0;
    static constexpr const char* TAG = "LOCAL_ZORBIT";

    static constexpr const char* kLocalCashKey = "LocalZorbit_LocalCash";
    static constexpr const char* kLocalCoinKey = "LocalZorbit_LocalCoin";
    // 0 the service balance never reached the goal, 1 it has, 2 it fell back below after that.
    static constexpr const char* kCashStateKey = "player_is_cash_money";
    static constexpr const char* kCoinStateKey = "player_is_cash_coin";
    static constexpr int kMaxCoinGoal = 9'000'000;
    // LaunchEvent's source: the main reward table; any other value means the lucky-draw table.
    static constexpr int kMainRewardSource = 1;

    using LaunchAction = ZorbitSDK::LaunchAction;

    // Creates the ledger if there is none.
    static void Init();
    // The ledger; null before Init.
    static LocalZorbit* Instance();
    // Destroys the ledger (end of the run, tests).
    static void Shutdown();

    LocalZorbit();

    double GetCash() const;
    int GetCoin() const;
    // Never below 0; then the observer hears true.
    void AddCash(double money);
    void AddCoin(int coin);

    // Credits one reward locally: row rewardID - 1 of the main table (source 1) or of the lucky-draw
    // table. Without network, or for a reward id the table does not have, callback gets false and
    // nothing is credited.
    void LaunchEvent(int rewardID, const LaunchAction& callback, int source);

    // One observer slot; the last setter wins.
    void SetUpdateUserStaticAction(std::function<void(bool)> action) {
        OnUpdateUserStaticAction = std::move(action);
    }

    // ---- Asks to the service (LocalZorbit_Asks.cpp).
    // Asks for cash when the local cash has passed a ten-dollar mark that the service balance trails.
    void CheckCash();
    // The same for points, by million.
    void CheckCoin();
    // At most one ask each ASK_TIME_DELTA seconds, on the first credit id with budget left today and
    // not refused too often.
    void AskForCash();
    void AskForCoin();
    void OnAskCashCallBack(bool success, const std::optional<RewardInCustomEvent>& reward);
    void OnAskCoinCallBack(bool success, const std::optional<RewardInCustomEvent>& reward);
    // Notices a cash-out on the service (balance above the goal, then below) and books it off locally.
    void CheckCashState();

    const int CASH_ID_START = 60;
    const int CASH_ID_END = 68;
    const int COIN_ID_START = 69;
    const int COIN_ID_END = 78;
    DateTime lastAskCashTime;
    DateTime lastAskCoinTime;
    // The reward id of the ask in flight; 0 once its answer has been counted.
    int cashRewardID = 0;
    int coinRewardID = 0;
    std::function<void(bool)> OnUpdateUserStaticAction;

private:
    struct RewardValue {
        bool isCash = false;
        double value = 0;
    };
    static std::optional<RewardValue> FindReward(int rewardID, int source);
    // The first id of the range with budget left today and not refused too often, or 0.
    static int FindAskRewardID(int firstID, int lastID);
    void CountAskAnswer(int& rewardID, bool success);
    void NotifyObserver(bool success);

    static std::unique_ptr<LocalZorbit>& Holder();
};
