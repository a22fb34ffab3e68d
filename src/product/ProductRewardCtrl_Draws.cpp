// The three draws (spin field, double spin, gift box), the cash id, and paying a spin. A spin is drawn
// and paid in the frame the player presses the button; the screen then animates towards what was paid.
// Stock is spent with every product handed out, and a field whose product is out of stock pays nothing,
// so a table's stock is a hard limit.
#include <algorithm>

#include "ads/NetErrorPanel.h"
#include "core/DataMgr.h"
#include "core/PropCtrl.h"
#include "money/LocalZorbit.h"
#include "money/ZorbitSDK.h"
#include "platform/clock/Random.h"
#include "platform/store/PrefsStore.h"
#include "product/ProductRewardCtrl.h"

namespace ProductReward {

namespace {

// Stored as 1 by the first call of GetSpinResultID, even when field 2 had no stock then, so the
// boost is offered once and never carried over.
constexpr const char* kFirstSpin = "first_product_spin";
// Takes the place of the field's table weight while the other fields keep theirs: if those total
// 100, field 2 wins 100000 times out of 100100.
constexpr int kFirstSpinWeight = 100000;

}  // namespace

// Negative weights count as 0, and the strict comparison keeps a zero weight from being picked.
// With {0, 3, 1} the sum is 4: draws 0 to 2 give index 1 and draw 3 gives index 2. The 0 returned
// for an all-zero list looks like a real pick of index 0, so callers must check stock themselves.
int ProductRewardCtrl::GetRandomIndex(const std::vector<int>& probabilities) {
    long long sum = 0;
    for (int weight : probabilities) sum += std::max(0, weight);
    if (sum <= 0) return 0;
    // The generator takes a 32-bit bound; the cap keeps a larger sum from wrapping in the cast.
    const long long r = static_cast<long long>(Random::Below(static_cast<uint32_t>(std::min<long long>(sum, 0xffffffffLL))));
    long long running = 0;
    for (size_t i = 0; i < probabilities.size(); ++i) {
        running += std::max(0, probabilities[i]);
        if (running > r) return static_cast<int>(i);
    }
    return 0;
}

// A product's id is its position plus one, so productList must stay in id order without gaps. The
// pointer refers into the vector and dies when the list is reloaded.
const CProduct* ProductRewardCtrl::FindProduct(int productID) const {
    if (productID < 1 || productID > static_cast<int>(productList.size())) return nullptr;
    return &productList[static_cast<size_t>(productID - 1)];
}

bool ProductRewardCtrl::CheckProductAmount(int productID) const {
    const CProduct* product = FindProduct(productID);
    return product && product->IsCanUse();
}

// Does not check stock itself; GrantSpinField tests CheckProductAmount first, and the lucky field
// can only be drawn with stock.
void ProductRewardCtrl::OnConsumeProductCount(int productID) {
    if (const CProduct* product = FindProduct(productID)) product->ConsumeCount();
}

int ProductRewardCtrl::GetSpinIndexByProductID(int productID) const {
    for (size_t i = 0; i < spinWeightList.size(); ++i) {
        if (spinWeightList[i].productID == productID) return static_cast<int>(i);
    }
    return -1;
}

// Each cash id as often as its pool has payments left, so the draw follows what the pools can still pay.
int ProductRewardCtrl::GetMoneyID() const {
    // With 3 payments left for id 79 and 1 for id 80 the list is 79, 79, 79, 80, so 79 comes up
    // three times in four. Nothing is reserved here, and another call may give another id.
    std::vector<int> ids;
    for (int id = moneyStartIndex; id <= moneyEndIndex; ++id) {
        if (id < 1 || id > static_cast<int>(DataMgr::s_RewardPoolList.size())) continue;
        const int left = DataMgr::s_RewardPoolList[static_cast<size_t>(id - 1)].GetCanUseAmount();
        for (int n = 0; n < left; ++n) ids.push_back(id);
    }
    if (ids.empty()) return -1;
    return ids[static_cast<size_t>(Random::Range(0, static_cast<int>(ids.size())))];
}

int ProductRewardCtrl::GiftRowWeight(const CWeight& row) const {
    if (row.weight <= 0 || !CheckProductAmount(row.productID)) return 0;
    // The id drawn here is thrown away; the call only asks whether a pool can still pay.
    if (row.productID == PRODUCT_CASH && GetMoneyID() < 0) return 0;
    return row.weight;
}

int ProductRewardCtrl::LuckRowWeight(const CWeight& row) const {
    if (row.weight <= 0 || !CheckProductAmount(row.productID)) return 0;
    // A box with nothing left to give must not be drawn. This looks at the gift table alone, so
    // the two weight checks cannot call each other in a loop.
    if (row.productID == PRODUCT_GIFT_BOX && !IsGiftHasAmount()) return 0;
    if (row.productID == PRODUCT_CASH && GetMoneyID() < 0) return 0;
    return row.weight;
}

bool ProductRewardCtrl::IsGiftHasAmount() const {
    return std::any_of(giftWeightList.begin(), giftWeightList.end(),
                       [this](const CWeight& row) { return GiftRowWeight(row) > 0; });
}

bool ProductRewardCtrl::IsHasLuckAmount() const {
    const auto rows = std::count_if(luckWeightList.begin(), luckWeightList.end(),
                                    [this](const CWeight& row) { return LuckRowWeight(row) > 0; });
    // Two rows are needed because GetLuckResultID removes the first pick before drawing again;
    // with one row the second draw would fall back to index 0.
    return rows > 1;
}

int ProductRewardCtrl::GetSpinResultID() {
    std::vector<int> weights;
    for (const CWeight& row : spinWeightList) weights.push_back(CheckProductAmount(row.productID) ? row.weight : 0);
    // Guarantees that the fixed indexes used below exist when the table is short; rows past the
    // eighth are dropped.
    weights.resize(SPIN_FIELD_AMOUNT, 0);
    if (PrefsStore::GetInt(kFirstSpin, 0) == 0) {
        if (weights[FIRST_SPIN_FIELD] > 0) weights[FIRST_SPIN_FIELD] = kFirstSpinWeight;
        PrefsStore::SetInt(kFirstSpin, 1);
    }
    // These three fields can have stock of their own and still nothing to pay out, so they are
    // closed separately. If that leaves no weight at all, the result is field 0 and GrantSpinField
    // decides by stock whether it pays.
    if (GetMoneyID() == -1) weights[CASH_FIELD] = 0;
    if (!IsGiftHasAmount()) weights[GIFT_FIELD] = 0;
    if (!IsHasLuckAmount()) weights[LUCK_FIELD] = 0;
    return GetRandomIndex(weights);
}

int ProductRewardCtrl::GetGiftResultID() {
    std::vector<int> weights;
    for (const CWeight& row : giftWeightList) weights.push_back(GiftRowWeight(row));
    return GetRandomIndex(weights);
}

std::pair<int, int> ProductRewardCtrl::GetLuckResultID() {
    if (luckWeightList.empty()) return {0, 0};
    std::vector<int> weights;
    for (const CWeight& row : luckWeightList) weights.push_back(LuckRowWeight(row));
    const int first = GetRandomIndex(weights);
    // Zeroing instead of erasing keeps the indexes in step with luckWeightList, so the second draw
    // is without replacement and still maps to the right row.
    weights[static_cast<size_t>(first)] = 0;
    const int second = GetRandomIndex(weights);
    return {luckWeightList[static_cast<size_t>(first)].productID, luckWeightList[static_cast<size_t>(second)].productID};
}

// ---- Paying -----------------------------------------------------------------------------------------

void ProductRewardCtrl::OnGetReward(int productID) {
    // Handles pieces and extra spins only. Cash goes through OnGetZorbitReward, and the gift box
    // is resolved by GrantSpinField, so both end in the default case.
    switch (productID) {
        case PRODUCT_GIFT1_PIECE: AddGift1Amount(1); break;
        case PRODUCT_GIFT1_TEN: AddGift1Amount(10); break;
        case PRODUCT_GIFT2_PIECE: AddGift2Amount(1); break;
        case PRODUCT_GIFT2_TEN: AddGift2Amount(10); break;
        case PRODUCT_SPIN: AddSpinCount(); break;
        default: break;
    }
}

void ProductRewardCtrl::OnGetZorbitReward(int zorbitID) {
    PropCtrl::GetRewardID(zorbitID);
    auto back = [](bool success, const std::optional<RewardInCustomEvent>&) { OnLaunchBack(success); };
    // One ledger is credited, never both; when the chosen one has no instance, nothing is
    // launched.
    if (PropCtrl::IsSuperVersion3()) {
        if (LocalZorbit* ledger = LocalZorbit::Instance()) ledger->LaunchEvent(zorbitID, back, LocalZorbit::kMainRewardSource);
    } else if (ZorbitSDK* service = ZorbitSDK::Instance()) {
        service->LaunchEvent(zorbitID, back);
    }
}

void ProductRewardCtrl::OnLaunchBack(bool bSuccess) {
    if (!bSuccess) NetErrorPanel::ShowPanel();
}

ProductPrize ProductRewardCtrl::GrantSpinField(int targetIndex) {
    ProductPrize prize;
    prize.fieldIndex = targetIndex;
    if (targetIndex < 0 || targetIndex >= static_cast<int>(spinWeightList.size())) return prize;
    const int p = spinWeightList[static_cast<size_t>(targetIndex)].productID;
    bool paid = false;
    // Checked again although the draw skips empty products: the all-zero fallback, or the first
    // prize of a double spin, can lead to a field without stock.
    if (CheckProductAmount(p)) {
        OnGetReward(p);
        OnConsumeProductCount(p);
        paid = true;
    }
    prize.productID = p;
    if (targetIndex == GIFT_FIELD && !giftWeightList.empty()) {
        const int g = giftWeightList[static_cast<size_t>(GetGiftResultID())].productID;
        // Replaces the result for the box itself: from here on, paid speaks of the product inside,
        // which has its own stock. The box has already been consumed above.
        paid = CheckProductAmount(g);
        if (paid) {
            OnGetReward(g);
            OnConsumeProductCount(g);
        }
        prize.productID = g;
        prize.isGift = true;
    }
    // Drawn once and kept in the prize, so the amount credited below is the amount the popup
    // shows.
    if (prize.productID == PRODUCT_CASH) prize.zorbitID = GetMoneyID();
    // A nameless cash product pays its cash; one out of stock pays nothing.
    const CProduct* shown = FindProduct(prize.productID);
    if (paid && prize.zorbitID >= 0 && shown && !shown->HasName()) OnGetZorbitReward(prize.zorbitID);
    return prize;
}

SpinOutcome ProductRewardCtrl::DecideSpin() {
    SpinOutcome outcome;
    // Does not test for a spin itself; the caller must have checked IsHasSpin.
    OnUseSpinCount();
    outcome.targetIndex = GetSpinResultID();
    if (outcome.targetIndex != LUCK_FIELD) {
        outcome.prizes.push_back(GrantSpinField(outcome.targetIndex));
        return outcome;
    }
    // The double spin: the selector that goes the longer way round from the lucky field is shown first.
    const auto [first, second] = GetLuckResultID();
    int target1 = GetSpinIndexByProductID(first);
    int target2 = GetSpinIndexByProductID(second);
    // Steps from the lucky field towards higher indexes, wrapping at 8; adding 8 keeps the
    // remainder non-negative. Field 2 gives (2 - 5 + 8) % 8 = 5 and field 7 gives 2, so field 2 is
    // shown first.
    auto distance = [](int target) { return (target - LUCK_FIELD + SPIN_FIELD_AMOUNT) % SPIN_FIELD_AMOUNT; };
    if (distance(target1) < distance(target2)) std::swap(target1, target2);
    // The lucky field never passes through GrantSpinField, so its stock is spent here.
    OnConsumeProductCount(PRODUCT_LUCK);
    for (int target : {target1, target2}) {
        // A product found on no spin field has index -1 and adds no prize.
        if (target >= 0) outcome.prizes.push_back(GrantSpinField(target));
    }
    return outcome;
}

}  // namespace ProductReward
