#pragma once

#include <string_view>
#include <vector>

// Text keys of "DazoZeva_Language" that the game's code asks for by number. Keys that come from other
// tables (theme, chest, product and shop names) or from scenes are not listed here.
namespace TextKeys {

// Placeholders that callers replace in the texts that carry them.
inline constexpr std::string_view kTimePlaceholder = "$time";
inline constexpr std::string_view kMoneyPlaceholder = "$money";

// HUD and board.
inline constexpr int kCoinBalanceWord = 101;  // after the coin balance: "1200 Coins"
inline constexpr int kWallUse = 103;
inline constexpr int kShakeUse = 104;
inline constexpr int kItemCooldown = 527;  // "$time" = seconds left; the caller appends "s"
inline constexpr int kAdGrantsLeft = 528;  // "$time" = advert coin grants left today
inline constexpr int kCashPrizesRunOut = 602;
inline constexpr int kOutOfCoinsNoAds = 604;
inline constexpr int kFreeIn = 707;  // "$time" = time until the next free coin, spin or gift

// Reward items won from level-ups and chests.
inline constexpr int kRewardWall = 519;
inline constexpr int kRewardShake = 520;
inline constexpr int kRewardCoins = 521;
inline constexpr int kRewardTenCoin = 740;
inline constexpr int kRewardKey = 747;
inline constexpr int kRewardEgg = 783;
inline constexpr int kRewardMole = 784;
inline constexpr int kRewardMystery = 785;
inline constexpr int kRewardSmallExp = 786;
inline constexpr int kRewardBigExp = 787;
inline constexpr int kRewardSlotChance = 788;

// Activities, themes and chests.
inline constexpr int kLevelRequired = 535;  // after "Lv" + level + " "
inline constexpr int kPointsWord = 703;     // after the points a theme needs
inline constexpr int kChestReady = 714;
inline constexpr int kActivitySpecialCoin = 756;
inline constexpr int kActivityLuckyDraw = 757;
inline constexpr int kActivityKeyChests = 758;
inline constexpr int kComingSoon = 816;
inline constexpr int kCannotOpenLink = 605;  // a link or mail the device has no program for

// Lucky draw: "$time" = hh:mm:ss until the next lucky-draw day.
inline constexpr int kScratchNextTime = 702;
inline constexpr int kLuckyDrawNextTime = 706;

// Cash-out goals.
inline constexpr int kCashGoal = 708;  // "$money" = currency symbol + goal amount
inline constexpr int kPointsGoal = 709;
inline constexpr int kFruitGoal = 710;
inline constexpr int kKeepCollecting = 2147;

// Shop.
inline constexpr int kPurchaseSuccessful = 2154;
inline constexpr int kPurchaseFailed = 2155;
inline constexpr int kCancel = 2002;
inline constexpr int kConfirm = 2003;
inline constexpr int kConfirmPurchase = 3101;    // the heading of the store's confirmation
inline constexpr int kPurchaseCancelled = 3102;  // nothing was charged
inline constexpr int kNextGiftIn = 3103;         // "$time" = time until the shop's next daily gift

// Product prizes: spin, sign-in and daily tasks.
inline constexpr int kFreeSpin = 803;
inline constexpr int kTaskLevelUpOnce = 810;
inline constexpr int kTaskSpend150 = 811;
inline constexpr int kTaskSpin15 = 812;
inline constexpr int kSignInGift = 813;
inline constexpr int kTaskSpend300 = 826;
inline constexpr int kTaskLevelUp3 = 827;
inline constexpr int kProductDay = 3031;  // "$day" = the day of the sign-in week, 1..7
inline constexpr std::string_view kDayPlaceholder = "$day";
inline constexpr int kRedeemedBy = 3033;  // the ticker's line: "$name" redeemed "$prize"
inline constexpr std::string_view kNamePlaceholder = "$name";
inline constexpr std::string_view kPrizePlaceholder = "$prize";

// Language names for the language panel: language l has its name at kStartLanguageKey + 2l and a
// second name (its name in the current language, empty in its own column) at kStartLanguageKey + 2l + 1.
inline constexpr int kStartLanguageKey = 900;
constexpr int LanguageNameKey(int language) {
    return kStartLanguageKey + 2 * language;
}
constexpr int LanguageSecondNameKey(int language) {
    return kStartLanguageKey + 2 * language + 1;
}

// Every key above (language names included) that must have a text in every language.
std::vector<int> AllTextKeys();
// Keys that must exist but may be empty in some language (the language second names).
std::vector<int> MayBeEmptyTextKeys();

}  // namespace TextKeys
