#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "product/CProduct.h"
#include "product/CSignData.h"
#include "product/CWeight.h"

namespace ProductReward {

// One prize as the screen shows it: the spin field it came from (-1 for a sign-in or task), the product
// whose picture and name end the popup, whether it came out of the gift box, and the cash reward id a
// nameless cash product pays (-1 for none).
struct ProductPrize {
    int fieldIndex = -1;
    int productID = 0;
    bool isGift = false;
    int zorbitID = -1;
};

// A spin decided and paid before it is shown: the field the selector stops on and the one prize it
// gives, or for the lucky field the two prizes of the double spin (in the order they are shown).
struct SpinOutcome {
    int targetIndex = 0;
    std::vector<ProductPrize> prizes;
};

// The product-prize state, one object for the whole run: the product catalogue with its stock, the
// weight tables of the spin, the double spin and the gift box, the 14-day sign-in, five daily tasks, the
// puzzle pieces of the two prizes (a phone and earphones), the daily spins, the one-time migration and
// the player's display name. Every change is written to the store at once; a spin, a sign-in and a task
// are paid in the frame the player asks for them, before anything is shown, so a kill during the show
// loses nothing and pays nothing twice.
class ProductRewardCtrl {
public:
    static constexpr int MAX_SIGN_DAY = 14;
    static constexpr int TASK_AMOUNT = 5;
    static constexpr int SPIN_FIELD_AMOUNT = 8;
    // Spin fields the screen treats specially.
    static constexpr int GIFT_FIELD = 4;
    static constexpr int LUCK_FIELD = 5;
    static constexpr int CASH_FIELD = 6;
    static constexpr int FIRST_SPIN_FIELD = 2;
    // Product ids the rules name.
    static constexpr int PRODUCT_GIFT1_PIECE = 1;
    static constexpr int PRODUCT_GIFT1_TEN = 3;
    static constexpr int PRODUCT_GIFT2_PIECE = 4;
    static constexpr int PRODUCT_GIFT_BOX = 5;
    static constexpr int PRODUCT_LUCK = 6;
    static constexpr int PRODUCT_CASH = 7;
    static constexpr int PRODUCT_GIFT2_TEN = 8;
    static constexpr int PRODUCT_POINTS = 10;
    static constexpr int PRODUCT_SPIN = 11;
    // Cash reward ids: the one a cash sign-in day pays, and the one that pays points.
    static constexpr int kSignZorbitID = 87;
    static constexpr int kPointsZorbitID = 86;
    static constexpr int kGift1Cap = 99;
    static constexpr int kGift2Cap = 195;

    static ProductRewardCtrl* sInstance;

    // Creates sInstance if there is none, loads the six tables (a broken table throws TableError), runs
    // the first new day on a fresh install, then the one-time migration.
    static void Init();
    // Destroys sInstance (end of the run, tests).
    static void Shutdown();

    void InitJson();
    void InitSignJson();
    void InitProductJson();
    void InitWeightJson();
    void InitNameJson();

    // The new-day reset: five forced shows, two daily spins, one more sign-in day, fresh tasks.
    void RefreshDay();
    // Stock already handed out by older versions, worked out from the pieces; once per install.
    void UpdateVersion1();

    // ---- Forced shows.
    // A forced show is left today, the money model is on, and the screen has something to take.
    static bool IsCanForceShow();
    // "force_show_pd_count" = max(0, count - 1), 3 when never stored.
    static void UseForceCount();
    void ActiveForceShowCount();

    // ---- Spins: "product_reward_spin_count" 2 = free spin, 1 = advert spin; extra spins do not expire.
    void ActiveSpinCount();
    bool IsFreeSpin() const;
    bool IsWatchADSpin() const;
    bool IsHasSpin() const;
    // An extra spin is spent before the advert spin, never before the free one.
    void OnUseSpinCount();
    void AddSpinCount();
    int GetRewardSpinCount() const;

    // ---- Draws.
    // The spin field the next spin stops on (the very first spin stops on field 2 when it has stock).
    int GetSpinResultID();
    int GetGiftResultID();
    // The two products of a double spin, in draw order.
    std::pair<int, int> GetLuckResultID();
    // A cash reward id 79..86 drawn by what the reward pools have left, or -1.
    int GetMoneyID() const;
    bool IsGiftHasAmount() const;
    bool IsHasLuckAmount() const;
    // Weighted pick: the first index whose running total passes a uniform draw; 0 when all weights are 0.
    static int GetRandomIndex(const std::vector<int>& probabilities);
    // The first spin field holding the product, or -1.
    int GetSpinIndexByProductID(int productID) const;

    // ---- Paying a spin (decide, save, then show).
    // Uses one spin, draws the whole result and pays it; the screen only shows what is returned.
    SpinOutcome DecideSpin();
    // Pays what the spin field gives (the gift box draws its own prize) and says what to show.
    ProductPrize GrantSpinField(int targetIndex);

    // ---- Sign-in.
    void ActiveSignDay();
    void ResetSign();
    int GetSignDay() const;
    bool IsCanSign() const;
    bool IsMaxSignDay() const;
    void SignToday();
    // The day that can be signed now, or -1.
    int GetToSignIndex() const;
    // The product sign-in day `index` (0-based) grants; 0 for a day the table has no row for.
    int GetSignProduct(int index) const;
    // Signs today and pays the day's product (a cash day credits reward 87); what the popup shows.
    // An empty prize (productID 0) when no sign-in is possible.
    ProductPrize TakeSignReward();

    // ---- Tasks 1..5, each once per game day.
    void FinishTask(int taskID);
    bool IsFinishTask(int taskID) const;
    bool IsCanGetTaskReward(int taskID) const;
    // A reward of tasks 1 to 3 waits.
    bool IsHasTaskReward() const;
    // Takes the task's reward (one extra spin) when it waits; false otherwise.
    bool TakeTaskReward(int taskID);

    // ---- Puzzle pieces.
    int GetGift1Amount() const;
    int GetGift2Amount() const;
    void AddGift1Amount(int amount);
    void AddGift2Amount(int amount);

    // ---- Grants.
    void OnGetReward(int productID);
    // Books the cash reward in the pools and credits it through the ledger of this install.
    void OnGetZorbitReward(int zorbitID);
    static void OnLaunchBack(bool bSuccess);
    void OnConsumeProductCount(int productID);
    bool CheckProductAmount(int productID) const;
    // The product's row, or nullptr for an id the catalogue does not hold.
    const CProduct* FindProduct(int productID) const;

    // ---- Display name.
    std::string GetUserName();
    void SetUserName(const std::string& name);

    std::vector<CProduct> productList;
    std::vector<CSignData> signDataList;
    std::vector<CWeight> spinWeightList;
    std::vector<CWeight> luckWeightList;
    std::vector<CWeight> giftWeightList;
    std::vector<std::string> nameList;
    int moneyStartIndex = 79;
    int moneyEndIndex = 86;

private:
    static std::unique_ptr<ProductRewardCtrl>& Holder();
    // The weight of a luck or gift row now: 0 without stock or when the row's gift box or cash is out.
    int LuckRowWeight(const CWeight& row) const;
    int GiftRowWeight(const CWeight& row) const;
};

}  // namespace ProductReward

using ProductReward::ProductRewardCtrl;
