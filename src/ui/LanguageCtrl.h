#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/GameLanguage.h"

// Picks the player's language (the saved choice, else the device's) and holds that language's column of
// "DazoZeva_Language" as a key-to-text map, so every text on screen comes from one place.
class LanguageCtrl {
public:
    static constexpr const char* kLanguageTable = "DazoZeva_Language";
    // The chosen GameLanguage; -1 when the player never chose and the device language was not read yet.
    static constexpr const char* kLanguageKey = "player_language";

    static LanguageCtrl* sInstance;

    // Start-up: creates sInstance (replacing an earlier one), chooses the language and loads its texts.
    // A broken table throws TableError naming table, row and field.
    static void Init();
    // Forgets sInstance (tests, shutdown).
    static void Shutdown();

    // The stored choice, or the device language on the first start; stores what it picked.
    void InitLanguage();
    // Reloads wordDict from the current language's column; on a TableError the old texts stay.
    void UpdateLanguageData();
    // The text of key in the current language; "" and an error "language error" for a key without one.
    static std::string GetWordByKey(int key);
    static int GetCurLanguage();
    // Switches to newLanguage (0..5), stores it and refreshes every keyed text and picture at once.
    void ChangeLanguage(int newLanguage);

    // The table column of a language: "language1" (English) .. "language6" (Thai); English for a value
    // outside 0..5.
    static std::string ColumnName(int language);
    // The language a locale name stands for: "pt_BR.UTF-8" → Portuguese, "C" → English.
    static GameLanguage LanguageOfLocale(std::string_view locale);
    // The device's locale: the first non-empty of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG.
    static std::string DeviceLocale();

    GameLanguage curLanguage = GameLanguage::English;
    std::unordered_map<int, std::string> wordDict;
};
