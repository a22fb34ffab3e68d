/*
 * Holds the lucky draw's play state: the scratch-card deck, the pending prizes of wheel and slot,
 * and their remaining plays. Init creates the single instance on first use and then either resets
 * everything for a new day or reloads the stored deck, dealing again if it is damaged. The deck
 * lives in parallel lists in memory backed by the store, while the wheel and slot values are read
 * from the store on demand. Prizes are drawn from the amounts LDDataCtrl reports, so its day state
 * must be ready before Init.
 */
#include "luckydraw/LuckyDrawCtrl.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "luckydraw/CThemeData.h"
#include "luckydraw/KeyDef.h"
#include "luckydraw/LDDataCtrl.h"
#include "platform/engine/Debug.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"

LuckyDrawCtrl* LuckyDrawCtrl::sInstance = nullptr;

namespace {

constexpr const char* kDefaultThemeOrder = "01234";

// Stored positions start at 1: card 0 uses "ggk_is_used_1".
std::string UsedKey(int cardIndex) {
    return PrefsEncoding::IndexedKey(KeyDef::GGK_IS_USED, cardIndex + 1);
}

// Sorting shows whether each theme occurs exactly once: "31402" sorts to "01234" and passes,
// "01123" does not.
bool IsThemeOrder(const std::string& order) {
    if (order.size() != LuckyDrawCtrl::kThemeCount) return false;
    std::string sorted = order;
    std::sort(sorted.begin(), sorted.end());
    return sorted == kDefaultThemeOrder;
}

}  // namespace

std::unique_ptr<LuckyDrawCtrl>& LuckyDrawCtrl::Holder() {
    // Owns the one instance, created at first use; sInstance is a plain pointer to it, so Init and
    // Shutdown change both together.
    static std::unique_ptr<LuckyDrawCtrl> holder;
    return holder;
}

void LuckyDrawCtrl::Init(bool bRefresh) {
    if (!Holder()) {
        Holder() = std::make_unique<LuckyDrawCtrl>();
        sInstance = Holder().get();
    }
    sInstance->Reset(bRefresh);
}

void LuckyDrawCtrl::Shutdown() {
    Holder().reset();
    sInstance = nullptr;
}

void LuckyDrawCtrl::Reset(bool bRefresh) {
    // A new day also drops the undrawn state of the old one: pending prizes go back to -1 and the
    // owed flags are cleared with them, so no flag outlives the prize it refers to.
    if (bRefresh) {
        ResetGGKTheme();
        ResetGGKReward();
        ClearZZPRewardID();
        ResetZZPGameCount();
        ResetLHJGameCount();
        ClearLHJRewardID();
        SetSpinOwed(KeyDef::ZZP_SPIN_OWED, false);
        SetSpinOwed(KeyDef::LHJ_SPIN_OWED, false);
        return;
    }
    UpdateGGKTheme();
    UpdateGGKReward();
    // Checked only after the lists are loaded, since the test compares their lengths.
    if (!DeckIsConsistent()) {
        Debug::LogWarning("lucky draw: the stored scratch-card deck is damaged; today's deck is dealt again");
        ResetGGKReward();
    }
}

// ---- Scratch cards ----------------------------------------------------------------------------------

void LuckyDrawCtrl::ResetGGKTheme() {
    std::vector<int> themes{0, 1, 2, 3, 4};
    RandomShuffle(themes);
    std::string order;
    for (int theme : themes)
        order += static_cast<char>('0' + theme);
    PrefsStore::SetString(KeyDef::GGK_THEME_ORDER, order);
    // Reads the order back, so the list in memory is built in one place for both new and stored
    // orders.
    UpdateGGKTheme();
}

void LuckyDrawCtrl::UpdateGGKTheme() {
    std::string order = PrefsStore::GetString(KeyDef::GGK_THEME_ORDER, kDefaultThemeOrder);
    if (!IsThemeOrder(order)) {
        Debug::LogWarning(fmt::format("lucky draw: stored {} '{}' is not an order of the five card themes; "
                                      "read as {}",
                                      KeyDef::GGK_THEME_ORDER, order, kDefaultThemeOrder));
        order = kDefaultThemeOrder;
        PrefsStore::SetString(KeyDef::GGK_THEME_ORDER, order);
    }
    ggkThemeList.clear();
    for (char digit : order)
        ggkThemeList.push_back(digit - '0');
}

void LuckyDrawCtrl::ResetGGKReward() {
    ggkRewardList.clear();
    // Placed ahead of the shuffled cards, so this prize is at position 0 whenever any of it is
    // left.
    if (LDDataCtrl::GetCanUseAmount(FirstGGKRewardID) > 0) ggkRewardList.push_back(FirstGGKRewardID);
    std::vector<int> cards;
    for (int id = GGKRewardIDStartIndex; id <= GGKRewardIDEndIndex; ++id) {
        // One card per unit still available: an amount of 3 puts three cards of this id into the
        // deck.
        for (int n = LDDataCtrl::GetCanUseAmount(id); n > 0; --n)
            cards.push_back(id);
    }
    // Fills a short deck up to the minimum. With the first prize and four other cards,
    // kMinDeckSize - 5 fillers are added; a deck already large enough gets none.
    while (static_cast<int>(cards.size() + ggkRewardList.size()) < kMinDeckSize)
        cards.push_back(BadGGKRewardID);
    // Done after the filling, so the fillers are mixed in with the prizes. The first prize is not
    // in this list and keeps its place.
    RandomShuffle(cards);
    ggkRewardList.insert(ggkRewardList.end(), cards.begin(), cards.end());
    LDDataCtrl::SaveGGKReward(ggkRewardList);

    ggkUsedList.assign(ggkRewardList.size(), false);
    // The keys go by position and still hold the marks of the previous deck; without this, new
    // cards would load as used.
    for (size_t n = 0; n < ggkRewardList.size(); ++n)
        PrefsStore::SetInt(UsedKey(static_cast<int>(n)), 0);
    PrefsStore::SetInt(KeyDef::GGK_TODAY_USE_COUNT, 0);
    // Comes last because it makes one icon entry and one face entry for each card of the finished
    // deck.
    CreateGGKIcon();
}

void LuckyDrawCtrl::UpdateGGKReward() {
    ggkRewardList = LDDataCtrl::GetGGKRewardList();
    ggkIconList = LDDataCtrl::GetList(KeyDef::GGK_ICON_LIST);
    ggkFaceList = LDDataCtrl::GetList(KeyDef::GGK_FACE_LIST);
    ggkUsedList.assign(ggkRewardList.size(), false);
    for (size_t n = 0; n < ggkRewardList.size(); ++n)
        ggkUsedList[n] = PrefsStore::GetInt(UsedKey(static_cast<int>(n)), 0) == 1;
}

bool LuckyDrawCtrl::DeckIsConsistent() const {
    if (ggkRewardList.empty()) return false;
    // The three lists are read by the same card position, so unequal lengths would pair a card
    // with the wrong picture or none.
    if (ggkIconList.size() != ggkRewardList.size() || ggkFaceList.size() != ggkRewardList.size()) return false;
    return std::all_of(ggkRewardList.begin(), ggkRewardList.end(),
                       [](int id) { return id >= FirstGGKRewardID && id <= BadGGKRewardID; });
}

void LuckyDrawCtrl::CreateGGKIcon() {
    ggkIconList.clear();
    ggkFaceList.clear();
    for (int rewardID : ggkRewardList) {
        ggkIconList.push_back(CThemeData::CreateIconID(rewardID));
        ggkFaceList.push_back(CThemeData::CreateFaceID(rewardID));
    }
    LDDataCtrl::SaveList(KeyDef::GGK_ICON_LIST, ggkIconList);
    LDDataCtrl::SaveList(KeyDef::GGK_FACE_LIST, ggkFaceList);
}

bool LuckyDrawCtrl::IsUsedGGKCard(int cardIndex) const {
    // A position outside the deck counts as used, so it is not offered for play.
    if (cardIndex < 0 || cardIndex >= static_cast<int>(ggkUsedList.size())) return true;
    return ggkUsedList[static_cast<size_t>(cardIndex)];
}

void LuckyDrawCtrl::UsedGGKCard(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= static_cast<int>(ggkUsedList.size())) return;
    ggkUsedList[static_cast<size_t>(cardIndex)] = true;
    // Stored along with the list, because UpdateGGKReward rebuilds the list from these keys.
    PrefsStore::SetInt(UsedKey(cardIndex), 1);
}

bool LuckyDrawCtrl::IsHasGGkAmount() const {
    // False for an empty deck as well as for one that is used up.
    return std::find(ggkUsedList.begin(), ggkUsedList.end(), false) != ggkUsedList.end();
}

int LuckyDrawCtrl::GetGGKTodayUseCount() const {
    return PrefsStore::GetInt(KeyDef::GGK_TODAY_USE_COUNT, 0);
}

void LuckyDrawCtrl::AddTodayUseCount() {
    // A negative stored count is taken as 0, so the next use makes it 1.
    PrefsStore::SetInt(KeyDef::GGK_TODAY_USE_COUNT, std::max(0, GetGGKTodayUseCount()) + 1);
}

void LuckyDrawCtrl::ResetGGKTodayUseCount() {
    PrefsStore::SetInt(KeyDef::GGK_TODAY_USE_COUNT, 0);
}

// ---- Wheel and slot ---------------------------------------------------------------------------------

int LuckyDrawCtrl::PendingRewardID(const char* key, int first, int last, int fallback) {
    // A value of -1 means that no prize is pending. A drawn prize stays stored until the game
    // clears it, so repeated calls return the same prize and cannot be used to draw again.
    const int stored = PrefsStore::GetInt(key, -1);
    if (stored >= 0) {
        if ((stored >= first && stored <= last) || stored == fallback) return stored;
        Debug::LogWarning(fmt::format("lucky draw: stored {} = {} is not a prize of this game; drawn again", key,
                                      stored));
    }
    // Each unit left is one ticket: with 3 of one id and 1 of another there are four tickets, and
    // the first id wins three times out of four.
    std::vector<int> draws;
    for (int id = first; id <= last; ++id) {
        for (int n = LDDataCtrl::GetCanUseAmount(id); n > 0; --n)
            draws.push_back(id);
    }
    // Stays -1 if neither the range nor the fallback has anything left. The fallback is used only
    // when the range is empty. As -1 also means nothing pending, the next call tries a fresh draw.
    int result = -1;
    if (!draws.empty())
        result = draws[static_cast<size_t>(LDRandom::Range(0, static_cast<int>(draws.size())))];
    else if (LDDataCtrl::GetCanUseAmount(fallback) > 0)
        result = fallback;
    PrefsStore::SetInt(key, result);
    return result;
}

int LuckyDrawCtrl::ReadPlayCount(const char* key, int defaultCount) {
    const int count = PrefsStore::GetInt(key, defaultCount);
    // The daily allowance is also the upper limit. With an allowance of 20, a stored 25 becomes 20
    // and a stored -3 becomes 0; a count never stored reads as 20.
    if (count >= 0 && count <= defaultCount) return count;
    Debug::LogWarning(fmt::format("lucky draw: stored {} = {} is outside 0..{}; read as {}", key, count,
                                  defaultCount, std::clamp(count, 0, defaultCount)));
    PrefsStore::SetInt(key, std::clamp(count, 0, defaultCount));
    return std::clamp(count, 0, defaultCount);
}

int LuckyDrawCtrl::GetZZPRewardID() {
    return PendingRewardID(KeyDef::ZZP_LAST_REWARD_ID, ZZPRewardIDStartIndex, ZZPRewardIDEndIndex,
                           BadGZZPRewardID);
}

void LuckyDrawCtrl::ClearZZPRewardID() {
    PrefsStore::SetInt(KeyDef::ZZP_LAST_REWARD_ID, -1);
}

int LuckyDrawCtrl::GetZZPGameCount() const {
    return ReadPlayCount(KeyDef::ZZP_GAME_COUNT, ZZP_DEFAULT_COUNT);
}

void LuckyDrawCtrl::UseZZPGameCount() {
    // Expects a play to be left. At 0 this stores -1, which the next read logs and sets back to 0.
    PrefsStore::SetInt(KeyDef::ZZP_GAME_COUNT, GetZZPGameCount() - 1);
}

void LuckyDrawCtrl::ResetZZPGameCount() {
    PrefsStore::SetInt(KeyDef::ZZP_GAME_COUNT, ZZP_DEFAULT_COUNT);
}

int LuckyDrawCtrl::GetLHJRewardID() {
    const int stored = PrefsStore::GetInt(KeyDef::LHJ_LAST_REWARD_ID, -1);
    // The jackpot comes first while it lasts.
    if (stored < 0 && LDDataCtrl::GetCanUseAmount(FirstLHJRewardID) > 0) {
        // Stored before it is returned, so the prize stays pending until ClearLHJRewardID, like
        // one drawn by PendingRewardID.
        PrefsStore::SetInt(KeyDef::LHJ_LAST_REWARD_ID, FirstLHJRewardID);
        return FirstLHJRewardID;
    }
    return PendingRewardID(KeyDef::LHJ_LAST_REWARD_ID, LHJRewardIDStartIndex, LHJRewardIDEndIndex,
                           BadGLHJRewardID);
}

void LuckyDrawCtrl::ClearLHJRewardID() {
    PrefsStore::SetInt(KeyDef::LHJ_LAST_REWARD_ID, -1);
}

int LuckyDrawCtrl::GetLHJGameCount() const {
    return ReadPlayCount(KeyDef::LHJ_GAME_COUNT, LHJ_DEFAULT_COUNT);
}

void LuckyDrawCtrl::UseLHJGameCount() {
    // Needs a play left, as UseZZPGameCount does.
    PrefsStore::SetInt(KeyDef::LHJ_GAME_COUNT, GetLHJGameCount() - 1);
}

void LuckyDrawCtrl::ResetLHJGameCount() {
    PrefsStore::SetInt(KeyDef::LHJ_GAME_COUNT, LHJ_DEFAULT_COUNT);
}

bool LuckyDrawCtrl::IsSpinOwed(const char* key) {
    return PrefsStore::GetInt(key, 0) == 1;
}

void LuckyDrawCtrl::SetSpinOwed(const char* key, bool owed) {
    PrefsStore::SetInt(key, owed ? 1 : 0);
}

int LuckyDrawCtrl::GetRandomGameType() const {
    // The entries are game numbers: 2 for scratch cards, 1 for the wheel, 0 for the slot. Each
    // playable game is listed once, however many plays it has left, so with cards and slot open
    // both have an even chance.
    std::vector<int> games;
    if (IsHasGGkAmount()) games.push_back(2);
    if (GetZZPGameCount() > 0) games.push_back(1);
    if (GetLHJGameCount() > 0) games.push_back(0);
    // Returned before the draw, because Range(0, 0) gives 0, which is no valid index into an empty
    // list.
    if (games.empty()) return -1;
    return games[static_cast<size_t>(LDRandom::Range(0, static_cast<int>(games.size())))];
}
