/*
 * Maps theme ids, icon ids and number characters to icon numbers and sprite names. The prefixes
 * come from the scene component while one is awake and from the built-in constants otherwise, so
 * the static lookups work without a scene.
 */
#include "luckydraw/LDResCtrl.h"

#include "platform/engine/ComponentData.h"

LDResCtrl* LDResCtrl::sInstance = nullptr;

namespace {

// Keeps the table lookups below in bounds; 5 or -1 gives row 0.
int ThemeRow(int themeID) {
    return themeID >= 0 && themeID < static_cast<int>(LDResCtrl::theme2Icon.size()) ? themeID : 0;
}

}  // namespace

void LDResCtrl::Read(const ComponentData& data) {
    digitPrefix = data.GetString("digitPrefix", digitPrefix);
    cardPrefix = data.GetString("cardPrefix", cardPrefix);
    iconPrefix = data.GetString("iconPrefix", iconPrefix);
    pointSpr = data.GetString("pointSpr", pointSpr);
    dotSpr = data.GetString("dotSpr", dotSpr);
}

void LDResCtrl::Awake() {
    sInstance = this;
}

void LDResCtrl::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}


int LDResCtrl::GetThemeMainIcon(int themeID) {
    return theme2Icon[static_cast<size_t>(ThemeRow(themeID))][0];
}

std::vector<int> LDResCtrl::GetGreyIcon(int themeID) {
    const auto& row = theme2Icon[static_cast<size_t>(ThemeRow(themeID))];
    // Leaves out the main icon in column 0: theme 1 gives 10, 11, 20, 22.
    return {row.begin() + 1, row.end()};
}

std::string LDResCtrl::GetThemeIcon(int iconID) {
    return (sInstance ? sInstance->iconPrefix : std::string(kIconPrefix)) + std::to_string(iconID);
}

std::string LDResCtrl::GetThemeCard(int themeID) {
    // Sprite numbers start at 1, so theme 4 gives "card_back_5" with the default prefix.
    return (sInstance ? sInstance->cardPrefix : std::string(kCardPrefix)) + std::to_string(ThemeRow(themeID) + 1);
}

std::string LDResCtrl::GetDigit(char c) {
    if (c == '.') return (sInstance ? sInstance->pointSpr : std::string(kPointSpr));
    if (c == ',') return (sInstance ? sInstance->dotSpr : std::string(kDotSpr));
    // The character is appended unchecked: '7' gives "digit_7" by default.
    return (sInstance ? sInstance->digitPrefix : std::string(kDigitPrefix)) + std::string(1, c);
}
