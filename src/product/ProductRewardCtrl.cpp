// Creation, tables, the day's reset, the migration, forced shows, spin counts, sign-in, tasks, pieces
// and the name. The draws and the paying of spins are in ProductRewardCtrl_Draws.cpp.
#include "product/ProductRewardCtrl.h"

#include <algorithm>

#include "core/DataMgr.h"
#include "core/GameMain.h"
#include "core/TableRow.h"
#include "economy/CoinCtrl.h"
#include "platform/clock/Random.h"
#include "platform/store/PrefsStore.h"

namespace ProductReward {

// Does not own the controller; Holder does. Null before Init and after Shutdown, so callers test
// it.
ProductRewardCtrl* ProductRewardCtrl::sInstance = nullptr;

namespace {

constexpr const char* kForceShowCount = "force_show_pd_count";
constexpr int kDefaultForceShowCount = 3;
constexpr int kDailyForceShows = 5;
// Two separate counters: the first is set back to kDailySpins by each day's reset, the second
// holds earned spins and carries over.
constexpr const char* kSpinCount = "product_reward_spin_count";
constexpr const char* kExtraSpinCount = "product_reward_spin_count2";
constexpr int kDailySpins = 2;
constexpr const char* kSignDay = "product_sign_day";
constexpr const char* kActiveDay = "product_active_day";
constexpr const char* kGift1Amount = "iphone11_puzzle_amount";
constexpr const char* kGift2Amount = "airpods_puzzle_amount";
constexpr const char* kVersion = "product_reward_version";
constexpr const char* kUserName = "product_user_name";
// After the second week the sign-in repeats it.
constexpr int kRepeatSignDay = 7;

std::string TaskKey(int taskID) {
    return "product_task_finish_" + std::to_string(taskID);
}
// The same key as in CProduct.cpp, through which the migration sets the counts that CProduct
// reads. Both must change together.
std::string UseAmountKey(int productID) {
    return "product_use_amount_" + std::to_string(productID);
}

}  // namespace

std::unique_ptr<ProductRewardCtrl>& ProductRewardCtrl::Holder() {
    static std::unique_ptr<ProductRewardCtrl> holder;
    return holder;
}

void ProductRewardCtrl::Init() {
    // A repeated call changes nothing; the tables are read again only after Shutdown.
    if (sInstance) return;
    auto ctrl = std::make_unique<ProductRewardCtrl>();
    // Tables first: a broken one stops the start before the singleton exists.
    ctrl->InitJson();
    Holder() = std::move(ctrl);
    sInstance = Holder().get();
    // The active day is 0 only until the first RefreshDay, which stores at least 1, so this gives
    // a new player the first day's spins and sign-in.
    if (PrefsStore::GetInt(kActiveDay, 0) == 0) sInstance->RefreshDay();
    sInstance->UpdateVersion1();
}

void ProductRewardCtrl::Shutdown() {
    // Only the object goes; the counters remain in PrefsStore for the next Init.
    Holder().reset();
    sInstance = nullptr;
}

// ---- Tables -----------------------------------------------------------------------------------------

void ProductRewardCtrl::InitJson() {
    InitSignJson();
    InitProductJson();
    InitWeightJson();
    InitNameJson();
}

void ProductRewardCtrl::InitSignJson() {
    constexpr const char* table = "DazoZeva_ProductSign";
    const nlohmann::json rows = DataMgr::LoadTableJsonData(table);
    // Filled aside and moved in at the end, so a row that throws leaves the member as it was. The
    // other table readers work the same way.
    std::vector<CSignData> list;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TableRow row(table, static_cast<int>(i), rows[i]);
        list.push_back({row.Int("id"), row.Int("productID")});
    }
    signDataList = std::move(list);
}

void ProductRewardCtrl::InitProductJson() {
    constexpr const char* table = "DazoZeva_Product";
    const nlohmann::json rows = DataMgr::LoadTableJsonData(table);
    std::vector<CProduct> list;
    for (size_t i = 0; i < rows.size(); ++i) list.emplace_back(TableRow(table, static_cast<int>(i), rows[i]));
    productList = std::move(list);
}

void ProductRewardCtrl::InitWeightJson() {
    // The three draw tables share one layout, so one reader serves them all.
    auto load = [](const char* table) {
        const nlohmann::json rows = DataMgr::LoadTableJsonData(table);
        std::vector<CWeight> list;
        for (size_t i = 0; i < rows.size(); ++i) {
            const TableRow row(table, static_cast<int>(i), rows[i]);
            row.Int("id");  // read so a broken id is reported, not kept
            list.push_back({row.Int("productID"), row.Int("weight")});
        }
        return list;
    };
    spinWeightList = load("DazoZeva_ProductSpin");
    luckWeightList = load("DazoZeva_ProductLuck");
    giftWeightList = load("DazoZeva_ProductGiftBox");
}

void ProductRewardCtrl::InitNameJson() {
    constexpr const char* table = "DazoZeva_Name";
    const nlohmann::json rows = DataMgr::LoadTableJsonData(table);
    std::vector<std::string> list;
    for (size_t i = 0; i < rows.size(); ++i) list.push_back(TableRow(table, static_cast<int>(i), rows[i]).String("name"));
    nameList = std::move(list);
}

// ---- Day and migration ------------------------------------------------------------------------------

void ProductRewardCtrl::RefreshDay() {
    // ResetSign must come after ActiveSignDay, because both write the active day. With 14 days
    // signed, ActiveSignDay stores 15 and ResetSign replaces it with 8, with 7 days counted as
    // signed.
    ActiveForceShowCount();
    ActiveSpinCount();
    ActiveSignDay();
    for (int task = 1; task <= TASK_AMOUNT; ++task) PrefsStore::SetInt(TaskKey(task), 0);
    ResetSign();
}

// Turns the piece totals into used-stock counts of the ten-piece and single-piece products. A
// first total of 37 becomes 3 tens and 7 singles; from 60 on the tens stay at 6, so 64 gives 6 and
// 4. The second gift does the same with 120 and 12. The version is written last, so an interrupted
// run is repeated, with the same result because the totals are only read.
void ProductRewardCtrl::UpdateVersion1() {
    if (PrefsStore::GetInt(kVersion, 0) != 0) return;
    const int a = std::min(kGift1Cap, PrefsStore::GetInt(kGift1Amount, 0));
    const int b = std::min(kGift2Cap, PrefsStore::GetInt(kGift2Amount, 0));
    PrefsStore::SetInt(UseAmountKey(PRODUCT_GIFT1_TEN), a >= 60 ? 6 : a / 10);
    PrefsStore::SetInt(UseAmountKey(PRODUCT_GIFT1_PIECE), a >= 60 ? a - 60 : a % 10);
    PrefsStore::SetInt(UseAmountKey(PRODUCT_GIFT2_TEN), b >= 120 ? 12 : b / 10);
    PrefsStore::SetInt(UseAmountKey(PRODUCT_GIFT2_PIECE), b >= 120 ? b - 120 : b % 10);
    for (int task = 1; task <= TASK_AMOUNT; ++task) PrefsStore::SetInt(TaskKey(task), 0);
    PrefsStore::SetInt(kVersion, 1);
}

// ---- Forced shows -----------------------------------------------------------------------------------

bool ProductRewardCtrl::IsCanForceShow() {
    // Needs a show left, the money model and something to collect. Earned extra spins alone are
    // not enough, as only the daily counter is asked.
    const ProductRewardCtrl* ctrl = sInstance;
    if (!ctrl || PrefsStore::GetInt(kForceShowCount, 0) <= 0 || !GameMain::IsMoneyModel()) return false;
    return ctrl->IsFreeSpin() || ctrl->IsWatchADSpin() || ctrl->IsCanSign() || ctrl->IsHasTaskReward();
}

void ProductRewardCtrl::UseForceCount() {
    const int count = PrefsStore::GetInt(kForceShowCount, kDefaultForceShowCount);
    PrefsStore::SetInt(kForceShowCount, std::max(0, count - 1));
}

void ProductRewardCtrl::ActiveForceShowCount() {
    PrefsStore::SetInt(kForceShowCount, kDailyForceShows);
}

// ---- Spin counts ------------------------------------------------------------------------------------

void ProductRewardCtrl::ActiveSpinCount() {
    PrefsStore::SetInt(kSpinCount, kDailySpins);
}
// The daily counter also tells the kind of spin: above 1 it is free, at exactly 1 it is the one
// for watching an ad, at 0 none is left.
bool ProductRewardCtrl::IsFreeSpin() const {
    return PrefsStore::GetInt(kSpinCount, kDailySpins) > 1;
}
bool ProductRewardCtrl::IsWatchADSpin() const {
    return PrefsStore::GetInt(kSpinCount, kDailySpins) == 1;
}
bool ProductRewardCtrl::IsHasSpin() const {
    return PrefsStore::GetInt(kSpinCount, kDailySpins) > 0 || GetRewardSpinCount() > 0;
}
// Uses free daily spins first, then earned ones, and the ad spin last. With 2 daily and 1 extra,
// three calls leave 1 and 1, then 1 and 0, then 0 and 0. This order must match the one in which
// the spins are offered.
void ProductRewardCtrl::OnUseSpinCount() {
    const int daily = PrefsStore::GetInt(kSpinCount, kDailySpins);
    const int extra = GetRewardSpinCount();
    if (daily > 1 || extra <= 0)
        PrefsStore::SetInt(kSpinCount, std::max(0, daily - 1));
    else
        PrefsStore::SetInt(kExtraSpinCount, extra - 1);
}
void ProductRewardCtrl::AddSpinCount() {
    PrefsStore::SetInt(kExtraSpinCount, GetRewardSpinCount() + 1);
}
int ProductRewardCtrl::GetRewardSpinCount() const {
    return PrefsStore::GetInt(kExtraSpinCount, 0);
}

// ---- Sign-in ----------------------------------------------------------------------------------------

void ProductRewardCtrl::ActiveSignDay() {
    // Opens one day beyond those signed, not one per calendar day: with 3 signed it stores 4
    // however many resets pass, so a missed day loses no progress.
    PrefsStore::SetInt(kActiveDay, GetSignDay() + 1);
}
// Once all days are signed, goes back to 7 signed and 8 open, so the sign-in goes on with the
// eighth row.
void ProductRewardCtrl::ResetSign() {
    if (GetSignDay() < MAX_SIGN_DAY) return;
    PrefsStore::SetInt(kSignDay, kRepeatSignDay);
    PrefsStore::SetInt(kActiveDay, kRepeatSignDay + 1);
}
int ProductRewardCtrl::GetSignDay() const {
    return PrefsStore::GetInt(kSignDay, 0);
}
// Signing raises the signed count to the active day, so a second sign-in must wait for the next
// reset.
bool ProductRewardCtrl::IsCanSign() const {
    const int signed_ = GetSignDay();
    return signed_ < PrefsStore::GetInt(kActiveDay, 0) && signed_ < MAX_SIGN_DAY;
}
bool ProductRewardCtrl::IsMaxSignDay() const {
    return GetSignDay() >= MAX_SIGN_DAY;
}
void ProductRewardCtrl::SignToday() {
    PrefsStore::SetInt(kSignDay, GetSignDay() + 1);
}
// The number of days signed is also the zero-based index of the next row: after 3 days it is 3,
// the fourth row. -1 means there is nothing to sign.
int ProductRewardCtrl::GetToSignIndex() const {
    return IsCanSign() ? GetSignDay() : -1;
}
// Gives product 0 for an index outside the table, including the -1 of GetToSignIndex.
int ProductRewardCtrl::GetSignProduct(int index) const {
    if (index < 0 || index >= static_cast<int>(signDataList.size())) return 0;
    return signDataList[static_cast<size_t>(index)].productID;
}

ProductPrize ProductRewardCtrl::TakeSignReward() {
    if (!IsCanSign()) return {};
    // Read before SignToday, which moves the count on and would select the next day's product. The
    // upload counts days from 1.
    const int day = GetSignDay();
    const int product = GetSignProduct(day);
    GameMain::Upload103("checkin", std::to_string(day + 1), "", "");
    OnGetReward(product);
    SignToday();
    ProductPrize prize{-1, product, false, -1};
    // Only a cash day also pays a zorbit reward; for other products the id stays -1.
    if (product == PRODUCT_CASH) {
        prize.zorbitID = kSignZorbitID;
        OnGetZorbitReward(kSignZorbitID);
    }
    return prize;
}

// ---- Tasks ------------------------------------------------------------------------------------------

void ProductRewardCtrl::FinishTask(int taskID) {
    // The mark means the reward was taken, not that the goal was reached, which IsCanGetTaskReward
    // works out from the wallet. RefreshDay clears it.
    PrefsStore::SetInt(TaskKey(taskID), 1);
}
bool ProductRewardCtrl::IsFinishTask(int taskID) const {
    return PrefsStore::GetInt(TaskKey(taskID), 0) == 1;
}
bool ProductRewardCtrl::IsCanGetTaskReward(int taskID) const {
    const CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) return false;
    // Goals can share a counter: spending 300 coins today meets tasks 2 and 4, and three level-ups
    // meet 1 and 5. An unknown id is not met.
    switch (taskID) {
        case 1: return wallet->GetTodayLevelUpAmount() > 0;
        case 2: return wallet->GetTodayUseCoin() >= 150;
        case 3: return wallet->GetTodaySlotAmount() >= 15;
        case 4: return wallet->GetTodayUseCoin() >= 300;
        case 5: return wallet->GetTodayLevelUpAmount() >= 3;
        default: return false;
    }
}
bool ProductRewardCtrl::IsHasTaskReward() const {
    for (int task = 1; task <= 3; ++task) {
        if (IsCanGetTaskReward(task) && !IsFinishTask(task)) return true;
    }
    return false;
}
// Pays one extra spin. The task is marked before the spin is added, so a second call on the same
// day returns false.
bool ProductRewardCtrl::TakeTaskReward(int taskID) {
    if (!IsCanGetTaskReward(taskID) || IsFinishTask(taskID)) return false;
    FinishTask(taskID);
    GameMain::Upload103("mission", std::to_string(taskID), "", "");
    AddSpinCount();
    return true;
}

// ---- Pieces -----------------------------------------------------------------------------------------

int ProductRewardCtrl::GetGift1Amount() const {
    // The cap applies on reading only; the stored total may be higher.
    return std::min(kGift1Cap, PrefsStore::GetInt(kGift1Amount, 0));
}
int ProductRewardCtrl::GetGift2Amount() const {
    return std::min(kGift2Cap, PrefsStore::GetInt(kGift2Amount, 0));
}
// Adds to the uncapped stored total and uploads the number of full tens: 37 pieces report 3.
void ProductRewardCtrl::AddGift1Amount(int amount) {
    const int total = PrefsStore::GetInt(kGift1Amount, 0) + amount;
    PrefsStore::SetInt(kGift1Amount, total);
    GameMain::Upload103("IPhone_puzzle", std::to_string(total / 10), "", "");
}
void ProductRewardCtrl::AddGift2Amount(int amount) {
    const int total = PrefsStore::GetInt(kGift2Amount, 0) + amount;
    PrefsStore::SetInt(kGift2Amount, total);
    GameMain::Upload103("AirPods_puzzle", std::to_string(total / 10), "", "");
}

// ---- Name -------------------------------------------------------------------------------------------

std::string ProductRewardCtrl::GetUserName() {
    // The first call makes up a name from three random numbers, such as "user" with 104, 99 and 7
    // for "user104997", and stores it so later calls return the same one. A stored empty name
    // counts as none, so setting one brings a new made-up name.
    std::string name = PrefsStore::GetString(kUserName, "");
    if (!name.empty()) return name;
    name = "user" + std::to_string(Random::RangeInclusive(97, 123)) + std::to_string(Random::RangeInclusive(97, 123)) +
           std::to_string(Random::RangeInclusive(0, 98));
    PrefsStore::SetString(kUserName, name);
    return name;
}
void ProductRewardCtrl::SetUserName(const std::string& name) {
    PrefsStore::SetString(kUserName, name);
}

}  // namespace ProductReward
