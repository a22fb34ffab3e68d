/*
 * Chooses the language at start-up, loads that language's column into wordDict and serves texts
 * from it by key. Init has to run before texts are asked for: without sInstance, GetWordByKey
 * returns an empty string and GetCurLanguage reports English. ChangeLanguage goes the same way
 * again, storing the choice, rebuilding the map and then redrawing the keyed texts and pictures.
 */
#include "ui/LanguageCtrl.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <utility>

#include "core/DataMgr.h"
#include "core/TableError.h"
#include "core/TableRow.h"
#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"
#include "ui/LanguageImage.h"
#include "ui/LanguageText.h"

LanguageCtrl* LanguageCtrl::sInstance = nullptr;

namespace {

// Owns the singleton that sInstance points at.
std::unique_ptr<LanguageCtrl>& Owner() {
    static std::unique_ptr<LanguageCtrl> owner;
    return owner;
}

// Default for a missing saved choice; a stored -1 is treated the same way and leads to the device
// language.
constexpr int kNeverChosen = -1;

}  // namespace

void LanguageCtrl::Init() {
    Owner() = std::make_unique<LanguageCtrl>();
    // Set before the loading below, because UpdateLanguageData picks its column through the static
    // GetCurLanguage, which would answer English while sInstance is null.
    sInstance = Owner().get();
    sInstance->InitLanguage();
    sInstance->UpdateLanguageData();
}

void LanguageCtrl::Shutdown() {
    // Cleared before the object is freed, so sInstance does not point at a destroyed one.
    sInstance = nullptr;
    Owner().reset();
}

void LanguageCtrl::InitLanguage() {
    int language = PrefsStore::GetInt(kLanguageKey, kNeverChosen);
    if (language == kNeverChosen) {
        language = static_cast<int>(LanguageOfLocale(DeviceLocale()));
    } else if (!IsGameLanguage(language)) {
        // Kept as stored (the player can still pick a language); the texts fall back to English.
        Debug::LogWarning("stored " + std::string(kLanguageKey) + " " + std::to_string(language) +
                          " is not a language; showing English texts");
    }
    curLanguage = static_cast<GameLanguage>(language);
    // Also saves a language taken from the device, so a later change of the device's locale no
    // longer alters the game's language.
    PrefsStore::SetInt(kLanguageKey, language);
}

void LanguageCtrl::UpdateLanguageData() {
    const nlohmann::json table = DataMgr::LoadTableJsonData(kLanguageTable);
    const std::string column = ColumnName(GetCurLanguage());
    // Filled aside so a broken table leaves the texts already shown.
    std::unordered_map<int, std::string> words;
    words.reserve(table.size());
    for (int position = 0; position < static_cast<int>(table.size()); ++position) {
        const TableRow row(kLanguageTable, position, table[position]);
        const int index = row.Int("index");
        // emplace refuses an index it already holds; the throw leaves before wordDict is replaced.
        if (!words.emplace(index, row.String(column)).second) {
            throw TableError(kLanguageTable, position, std::to_string(index), "index",
                             "index " + std::to_string(index) + " appears twice");
        }
    }
    wordDict = std::move(words);
}

std::string LanguageCtrl::GetWordByKey(int key) {
    if (sInstance) {
        if (auto it = sInstance->wordDict.find(key); it != sInstance->wordDict.end()) return it->second;
    }
    Debug::LogError("language error: no text for key " + std::to_string(key));
    return "";
}

int LanguageCtrl::GetCurLanguage() {
    return sInstance ? static_cast<int>(sInstance->curLanguage) : static_cast<int>(GameLanguage::English);
}

void LanguageCtrl::ChangeLanguage(int newLanguage) {
    if (!IsGameLanguage(newLanguage)) {
        Debug::LogError("ChangeLanguage: " + std::to_string(newLanguage) + " is not a language");
        return;
    }
    curLanguage = static_cast<GameLanguage>(newLanguage);
    PrefsStore::SetInt(kLanguageKey, newLanguage);
    // The new language is already current and stored here. If its table is broken, the old words
    // stay and the refresh below still runs, so pictures can change while texts do not.
    try {
        UpdateLanguageData();
    } catch (const TableError& error) {
        Debug::LogError(std::string("language texts not reloaded: ") + error.what());
    }
    // Must follow the reload, since the refreshed texts are looked up in wordDict.
    LanguageText::ResetAllText();
    LanguageImage::ResetAll();
}

std::string LanguageCtrl::ColumnName(int language) {
    // Columns count from 1 and languages from 0: Spanish, 3, reads "language4", and a stored 9
    // reads "language1".
    return "language" + std::to_string(IsGameLanguage(language) ? language + 1 : 1);
}

GameLanguage LanguageCtrl::LanguageOfLocale(std::string_view locale) {
    if (locale.size() < 2) return GameLanguage::English;
    std::string prefix;
    // Only the first two letters count, in either case: "PT-br" gives "pt". The cast is needed
    // because tolower is undefined for negative char values.
    for (char c : locale.substr(0, 2))
        prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (prefix == "fr") return GameLanguage::French;
    if (prefix == "de") return GameLanguage::German;
    if (prefix == "pt") return GameLanguage::Portuguese;
    if (prefix == "es") return GameLanguage::Spanish;
    if (prefix == "th") return GameLanguage::Thai;
    return GameLanguage::English;
}

std::string LanguageCtrl::DeviceLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string locale = value;
        // LANGUAGE is a list of preferences, "pt_BR:pt:en"; the first one counts.
        if (std::string_view(variable) == "LANGUAGE") locale = locale.substr(0, locale.find(':'));
        // An entry cut to nothing, as in ":en", falls through to the next variable.
        if (!locale.empty()) return locale;
    }
    return "";
}
