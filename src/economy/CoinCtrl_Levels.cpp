// Experience and levels of CoinCtrl: the experience level the HUD shows (won pieces fill it, each
// completed level opens the level-up panel), the board level raised by each clear-all, and the grant of
// reward-item lists that level-ups and chests hand out.
#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/GameMain.h"
#include "core/PropCtrl.h"
#include "economy/CoinBoardLink.h"
#include "economy/CoinCtrl.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "services/CompanySDKInterfaces.h"

namespace {

// Reward items (entry i - 1 of a reward list is the amount of item i).
enum RewardItem {
    kCoins = 1,
    kShake = 2,
    kWall = 3,
    kNickel = 4,
    kFirstKey = 5,  // keys of level 1 to 5 are items 5 to 9
    kLastKey = 9,
    kExp1 = 10,
    kExp2 = 11,
    kSlot = 12,
    kEgg = 13,
    kMouse = 14,
};

int AmountOf(const std::vector<int>& amounts, int item) {
    const size_t index = static_cast<size_t>(item - 1);
    return index < amounts.size() ? amounts[index] : 0;
}

}  // namespace

void CoinCtrl::AddExp(int exp) {
    curExp = PrefsEncoding::SaturatingAdd(curExp, exp);
    PrefsStore::SetInt("level_exp", curExp);
    const int need = GetNeedExp();
    // While the panel is open the experience waits, so the panel never shows twice at once.
    if (curExp < need || (boardLink && boardLink->IsLevelUpPanelShown())) return;
    curExp -= need;
    PrefsStore::SetInt("level_exp", curExp);
    DoUpgrade();
    AddTodayLevelUp();
}

// Levels beyond the table keep the last row's need; with no rows a level is never completed.
int CoinCtrl::GetNeedExp() const {
    if (levelDataList.empty()) return std::numeric_limits<int>::max();
    const size_t row = newLevel > 1 ? static_cast<size_t>(newLevel) - 1 : 0;
    return levelDataList[std::min(row, levelDataList.size() - 1)].needExp;
}

void CoinCtrl::DoUpgrade() {
    newLevel = PrefsEncoding::SaturatingAdd(newLevel, 1);
    PrefsStore::SetInt("coin_new_level", newLevel);
    if (boardLink) boardLink->ShowLevelUpPanel();
}

void CoinCtrl::LevelUp() {
    userLevel = PrefsEncoding::SaturatingAdd(userLevel, 1);
    if (PropCtrl::s_LoginDays == 1) {
        if (userLevel >= 5) {
            CompanySDKInterfaces::BuySDK::AFStaitistic("", "", "level_5");
        } else if (userLevel >= 3) {
            CompanySDKInterfaces::BuySDK::AFStaitistic("", "", "level_3");
        }
    }
    const std::string level = std::to_string(userLevel);
    GameMain::Upload103("push_lv", "", level, level);
    PrefsStore::SetInt("coin_user_level", userLevel);

    lhjLifePlayCount = 0;
    PrefsStore::SetInt("lhj_life_play_count", lhjLifePlayCount);

    ClearAllInTheCourt();
    if (boardLink) {
        boardLink->ClearCoinObj();
        boardLink->TryLoadPreCoins();
        boardLink->EndClearAll();
    }
}

int CoinCtrl::GetCoinExp(int iconID) const {
    if (iconID < 1 || iconID > static_cast<int>(coinExpList.size())) return 0;
    return coinExpList[iconID - 1].exp;
}

const LevelData* CoinCtrl::GetLevelUpData(int reachedLevel) const {
    const std::vector<LevelData>& levels = GameMain::IsMoneyModel() ? levelDataList : levelDataList2;
    const int row = reachedLevel - 2;
    if (row < 0 || row >= static_cast<int>(levels.size())) return nullptr;
    return &levels[row];
}

void CoinCtrl::GrantRewardItems(const std::vector<int>& amounts, const std::string& tabId) {
    const int coins = AmountOf(amounts, kCoins);
    if (coins > 0) {
        AddCoin(coins);
        if (boardLink) boardLink->UpdateCoinText();
    }
    // Board pieces first, keys last.
    using PopItem = void (CoinBoardLink::*)(int);
    const std::pair<int, PopItem> pieces[] = {
        {kShake, &CoinBoardLink::PopShakeCoin},   {kWall, &CoinBoardLink::PopWallCoin},
        {kNickel, &CoinBoardLink::PopNickelCoin}, {kExp1, &CoinBoardLink::PopExp1Coin},
        {kExp2, &CoinBoardLink::PopExp2Coin},     {kSlot, &CoinBoardLink::PopSlotCoin},
        {kEgg, &CoinBoardLink::PopEggCoin},       {kMouse, &CoinBoardLink::PopMouseCoin},
    };
    for (const auto& [item, pop] : pieces) {
        const int amount = AmountOf(amounts, item);
        if (amount > 0 && boardLink) (boardLink->*pop)(amount);
    }
    for (int item = kFirstKey; item <= kLastKey; ++item) {
        const int amount = AmountOf(amounts, item);
        if (amount <= 0) continue;
        const int keyLevel = item - kFirstKey + 1;
        if (boardLink) boardLink->PopKey(keyLevel, amount);
        for (int key = 0; key < amount; ++key)
            GameMain::Upload103("push_key_get", std::to_string(keyLevel), "", tabId);
    }
    if (boardLink) {
        boardLink->StartPopItem();
        boardLink->TryShowNextBreakEgg();
    }
}
