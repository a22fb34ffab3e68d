/*
 * Decides what a scratch card shows from fixed ranges of reward ids. The id selects a random icon,
 * a random headline face and a reward class; the class then sets how many main icons
 * CreateIconList mixes with the theme's grey ones.
 */
#include "luckydraw/CThemeData.h"

#include "luckydraw/LDResCtrl.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "luckydraw/LDRandom.h"

namespace {

int MoneyOrCoinFace() {
    return 10 * LDRandom::RangeInclusive(0, 1) + LDRandom::RangeInclusive(0, 5);
}

}  // namespace

int CThemeData::CreateIconID(int rewardID) {
    // Ids 44 to 46, 51 and 52 match neither range and draw from 6 to 20.
    if (rewardID >= 47 && rewardID <= 50) return LDRandom::RangeInclusive(1, 5);
    if (rewardID >= 53 && rewardID <= 59) return LDRandom::RangeInclusive(1, 20);
    return LDRandom::RangeInclusive(6, 20);
}

int CThemeData::CreateFaceID(int rewardID) {
    if (rewardID >= 44 && rewardID <= 46) return LDRandom::RangeInclusive(0, 5);
    if (rewardID >= 47 && rewardID <= 50) return -1;
    if (rewardID >= 51 && rewardID <= 59) return MoneyOrCoinFace();
    return 1;
}

int CThemeData::GetRewardType(int rewardID) {
    if (rewardID >= 47 && rewardID <= 50) return 1;
    if (rewardID >= 44 && rewardID <= 46) return 2;
    if (rewardID >= 51 && rewardID <= 52) return 3;
    if (rewardID >= 53 && rewardID <= 59) return 4;
    return 0;
}

int CThemeData::MainIconCount(int rewardType) {
    switch (rewardType) {
        case 1: return 3;
        case 2: return 2;
        case 3: return 1;
        default: return 0;
    }
}

std::vector<int> CThemeData::CreateIconList(int rewardID, int themeID) {
    std::vector<int> cells{kPrizeCell};
    const int mainIcon = LDResCtrl::GetThemeMainIcon(themeID);
    for (int n = MainIconCount(GetRewardType(rewardID)); n > 0; --n)
        cells.push_back(mainIcon);
    std::vector<int> pool;
    for (int grey : LDResCtrl::GetGreyIcon(themeID)) {
        pool.push_back(grey);
        pool.push_back(grey);
    }
    // The prize cell and up to three main icons are already in, so five to eight grey cells are
    // needed. Erasing each pick caps a grey icon at two; if the pool runs dry, the list stays
    // shorter than nine.
    while (static_cast<int>(cells.size()) < kCells && !pool.empty()) {
        const int pick = LDRandom::Range(0, static_cast<int>(pool.size()));
        cells.push_back(pool[static_cast<size_t>(pick)]);
        pool.erase(pool.begin() + pick);
    }
    LuckyDrawCtrl::RandomShuffle(cells);
    return cells;
}

int CThemeData::GetFaceValue(int faceID) {
    const bool money = faceID < 10;
    // Face 12 gives index 2, the coin amount 8000. Face -1 wraps to index 9, past the table, and
    // returns the first money amount, 1000.
    const int index = ((faceID % 10) + 10) % 10;
    if (money) return index < static_cast<int>(kMoneyFaces.size()) ? kMoneyFaces[index] : kMoneyFaces[0];
    return index < static_cast<int>(kCoinFaces.size()) ? kCoinFaces[index] : kCoinFaces[0];
}
