#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

// The lucky-draw screen's pictures: digits, card backgrounds and card icons by the names the games use
// ("0".."9", "Card1".."Card5", "cardIcon1".."cardIcon25"), and the five card themes of one main icon and
// four grey icons each.
class LDResCtrl : public Behaviour {
public:
    static constexpr std::array<std::array<int, 5>, 5> theme2Icon{{
        {1, 6, 15, 16, 21},
        {2, 10, 11, 20, 22},
        {4, 7, 8, 13, 23},
        {5, 12, 17, 18, 24},
        {3, 9, 14, 19, 25},
    }};

    static LDResCtrl* sInstance;

    // Scene settings: "digitPrefix", "cardPrefix", "iconPrefix", "pointSpr", "dotSpr" (sprite names).
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnDestroy() override;

    // Theme ids outside 0..4 read as theme 0.
    static int GetThemeMainIcon(int themeID);
    static std::vector<int> GetGreyIcon(int themeID);
    // Sprite of "cardIcon" + iconID.
    static std::string GetThemeIcon(int iconID);
    // Sprite of "Card" + (themeID + 1).
    static std::string GetThemeCard(int themeID);
    // Sprite of one character of a number: a digit, "." (the point) or "," (the thousands separator).
    static std::string GetDigit(char c);

    // The shipped names, also used while no lucky-draw scene is loaded.
    static constexpr const char* kDigitPrefix = "digit_";
    static constexpr const char* kCardPrefix = "card_back_";
    static constexpr const char* kIconPrefix = "card_icon_";
    static constexpr const char* kPointSpr = "digit_point";
    static constexpr const char* kDotSpr = "digit_sep";

    std::string digitPrefix = kDigitPrefix;
    std::string cardPrefix = kCardPrefix;
    std::string iconPrefix = kIconPrefix;
    std::string pointSpr = kPointSpr;
    std::string dotSpr = kDotSpr;
};
