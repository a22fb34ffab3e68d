/*
 * Compares the coin ids in the stored board save with the prefab list of a board scene, working
 * from the scene's file rather than a running board. CheckStoredSave peeks at the save,
 * ScenePieceList finds the list in the scene's objects, and MissingForRecords tries each template
 * needed and describes the gaps. An empty text lets the start go on; it also stands for a save
 * with no records and for a scene without a holder.
 */
#include "board/PieceTemplateCheck.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "board/NormalResCtrl.h"
#include "board/PieceTemplate.h"
#include "board/SaveManager.h"
#include "platform/engine/SceneFile.h"
#include "platform/store/PrefsStoreSerializer.h"

namespace {

// Searches depth first, an object's own components before its children, and stops at the first
// match. The result points into objects, so the caller must keep that document alive while using
// it.
const nlohmann::json* FindHolderSettings(const nlohmann::json& objects) {
    if (!objects.is_array()) return nullptr;
    for (const nlohmann::json& object : objects) {
        if (!object.is_object()) continue;
        if (auto components = object.find("components");
            components != object.end() && components->is_array()) {
            for (const nlohmann::json& component : *components) {
                if (component.is_object() && component.value("type", std::string()) == "NormalResCtrl")
                    return &component;
            }
        }
        if (auto children = object.find("children"); children != object.end()) {
            if (const nlohmann::json* found = FindHolderSettings(*children)) return found;
        }
    }
    return nullptr;
}

// A record whose coin id is 0 or less is built from the first template, as the restore builds it.
int TemplateID(const CoinData& record) {
    return std::max(1, record.coinID);
}

// The prefab name the list gives coin id coinID; null where it names none.
const std::string* PrefabOf(const PieceTemplateCheck::PieceList& list, int coinID) {
    if (coinID < 1 || coinID > static_cast<int>(list.prefabs.size())) return nullptr;
    const std::string& name = list.prefabs[static_cast<std::size_t>(coinID - 1)];
    return name.empty() ? nullptr : &name;
}

}  // namespace

std::optional<PieceTemplateCheck::PieceList> PieceTemplateCheck::ScenePieceList(std::string_view sceneName) {
    const std::optional<nlohmann::json> objects = SceneFile::LoadObjects(sceneName);
    if (!objects) return std::nullopt;
    const nlohmann::json* settings = FindHolderSettings(*objects);
    if (!settings) return std::nullopt;
    PieceList list;
    // Looks for the inline list before the file, the order NormalResCtrl::Read uses. An entry that
    // is not a string becomes a blank, so the names after it keep their coin ids.
    if (auto names = settings->find("allCoinsPrefabs"); names != settings->end() && names->is_array()) {
        list.origin = "scene " + std::string(sceneName);
        for (const nlohmann::json& name : *names)
            list.prefabs.push_back(name.is_string() ? name.get<std::string>() : std::string());
        return list;
    }
    if (auto file = settings->find("allCoinsPrefabsFile"); file != settings->end() && file->is_string()) {
        list.origin = file->get<std::string>();
        list.prefabs = NormalResCtrl::LoadPrefabList(list.origin);
        return list;
    }
    // A holder that names no list yields an empty one, not nullopt, so saved pieces are reported
    // as missing instead of the check being skipped.
    return list;
}

// Reads the prefab's description without creating an object. PieceTemplate::Load needs a current
// Engine, so without one this is false for every id.
bool PieceTemplateCheck::TemplateLoads(const PieceList& list, int coinID) {
    const std::string* name = PrefabOf(list, coinID);
    return name && PieceTemplate::Load(*name).has_value();
}

std::string PieceTemplateCheck::MissingForRecords(const CoinSaveMap& records, const PieceList& list) {
    // Remembers the verdict per coin id, so a template shared by many saved pieces is loaded only
    // once.
    std::map<int, bool> loads;
    std::map<int, int> missing;  // coin id → saved pieces that need it
    for (const auto& [id, record] : records) {
        const int coinID = TemplateID(record);
        auto known = loads.find(coinID);
        if (known == loads.end()) known = loads.emplace(coinID, TemplateLoads(list, coinID)).first;
        if (!known->second) ++missing[coinID];
    }
    if (missing.empty()) return {};
    std::string text;
    // The map is ordered, so the gaps are listed by rising coin id. With two saved pieces of id 7
    // and a blank seventh entry, the text says that no template is listed for coin id 7 and that
    // the save holds 2 pieces of it.
    for (const auto& [coinID, pieces] : missing) {
        const std::string* name = PrefabOf(list, coinID);
        const std::string what =
            name ? "piece template '" + *name + "' (prefabs/" + *name + ".json) is missing"
                 : "no piece template is listed in " + list.origin;
        text += std::string(text.empty() ? "" : "; ") + "coin id " + std::to_string(coinID) + ": " + what +
                ", and the board save holds " + std::to_string(pieces) +
                (pieces == 1 ? " piece" : " pieces") + " of it";
    }
    return "board save: " + text + "; the game does not start, so the saved board is kept as it is";
}

std::string PieceTemplateCheck::CheckStoredSave(std::string_view sceneName) {
    const std::optional<CoinSaveMap> records =
        PrefsStoreSerializer::Peek<CoinSaveMap>(SaveManager::StorageKey());
    // Returns before the scene file is read, since without records no template is needed.
    if (!records || records->empty()) return {};
    const std::optional<PieceList> list = ScenePieceList(sceneName);
    // A scene without a template holder lays no pieces; its own load reports what is wrong with it.
    if (!list) return {};
    return MissingForRecords(*records, *list);
}
