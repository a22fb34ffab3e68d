/*
 * Builds two separate lists of text keys, fresh on each call: a hand-written one extended with the
 * language names, and one computed wholly from the language count.
 */
#include "ui/TextKeys.h"

#include "ui/GameLanguage.h"

namespace TextKeys {

std::vector<int> AllTextKeys() {
    // The constants can't be enumerated, so a key added to the header joins this list only when it
    // is also written here.
    std::vector<int> keys = {
        kCoinBalanceWord,
        kWallUse,
        kShakeUse,
        kItemCooldown,
        kAdGrantsLeft,
        kCashPrizesRunOut,
        kOutOfCoinsNoAds,
        kFreeIn,
        kRewardWall,
        kRewardShake,
        kRewardCoins,
        kRewardTenCoin,
        kRewardKey,
        kRewardEgg,
        kRewardMole,
        kRewardMystery,
        kRewardSmallExp,
        kRewardBigExp,
        kRewardSlotChance,
        kLevelRequired,
        kPointsWord,
        kChestReady,
        kActivitySpecialCoin,
        kActivityLuckyDraw,
        kActivityKeyChests,
        kComingSoon,
        kCannotOpenLink,
        kScratchNextTime,
        kLuckyDrawNextTime,
        kCashGoal,
        kPointsGoal,
        kFruitGoal,
        kKeepCollecting,
        kPurchaseSuccessful,
        kPurchaseFailed,
        kFreeSpin,
        kTaskLevelUpOnce,
        kTaskSpend150,
        kTaskSpin15,
        kSignInGift,
        kTaskSpend300,
        kTaskLevelUp3,
        kProductDay,
        kRedeemedBy,
    };
    // Adds the even keys 900, 902 .. 910 for languages 0..5; a higher kGameLanguageCount extends
    // the run by itself.
    for (int language = 0; language < kGameLanguageCount; ++language)
        keys.push_back(LanguageNameKey(language));
    return keys;
}

std::vector<int> MayBeEmptyTextKeys() {
    std::vector<int> keys;
    // Yields the odd keys 901, 903 .. 911, so no second name is also in AllTextKeys.
    for (int language = 0; language < kGameLanguageCount; ++language) {
        keys.push_back(LanguageSecondNameKey(language));
    }
    return keys;
}

}  // namespace TextKeys
