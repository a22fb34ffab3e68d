/*
 * Turns catalogue ids, levels and item numbers, all counted from 1, into prefab and picture names,
 * and builds or measures the piece behind an id. Read fills the lists from the scene's settings or
 * the defaults, and Awake publishes the holder through sInstance for the static picture lookups.
 * Template queries rely on PrefabName to decide whether an id has a piece. Measurements go through
 * Info, which loads a prefab's description once and keeps the result until the next Read.
 */
#include "board/NormalResCtrl.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "board/PieceTemplate.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

NormalResCtrl* NormalResCtrl::sInstance = nullptr;

namespace {

// Counts from 1, so the name ending in n sits at index n - 1, where Entry looks for it: prefix
// "key_" with count 5 gives "key_1" to "key_5".
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

// Takes 0 for closed chests, 1 for open ones, 2 for keys and 3 for reward items, without a range
// check. The lists are built on the first call and stay, so the returned reference remains valid.
const std::vector<std::string>& DefaultList(int which) {
    static const std::vector<std::string> lists[] = {Numbered("box_close_", 6), Numbered("box_open_", 6),
                                                     Numbered("key_", 5), Numbered("reward_item_", 15)};
    return lists[which];
}

std::string Entry(const std::vector<std::string>& list, int index) {
    return index >= 1 && index <= static_cast<int>(list.size()) ? list[index - 1] : std::string();
}

}  // namespace

void NormalResCtrl::Read(const ComponentData& data) {
    // A list written in the scene wins over a file; with neither setting, the present list stays.
    if (data.Has("allCoinsPrefabs")) {
        allCoinsPrefabs = data.GetStrings("allCoinsPrefabs");
    } else if (data.Has("allCoinsPrefabsFile")) {
        allCoinsPrefabs = LoadPrefabList(data.GetString("allCoinsPrefabsFile"));
    }
    // Cached measurements belong to the list before this Read, under which an id may have named
    // another prefab.
    templateInfo.clear();
    treasureBoxSprList = data.Has("treasureBoxSprList") ? data.GetStrings("treasureBoxSprList") : DefaultList(0);
    treasureBoxOpenSprList =
        data.Has("treasureBoxOpenSprList") ? data.GetStrings("treasureBoxOpenSprList") : DefaultList(1);
    keySprList = data.Has("keySprList") ? data.GetStrings("keySprList") : DefaultList(2);
    rewardItemSprList = data.Has("rewardItemSprList") ? data.GetStrings("rewardItemSprList") : DefaultList(3);
}

std::string NormalResCtrl::TreasureBoxSprite(int boxLevel, bool open) {
    if (!sInstance) return Entry(DefaultList(open ? 1 : 0), boxLevel);
    return Entry(open ? sInstance->treasureBoxOpenSprList : sInstance->treasureBoxSprList, boxLevel);
}

std::string NormalResCtrl::KeySprite(int keyLevel) {
    return Entry(sInstance ? sInstance->keySprList : DefaultList(2), keyLevel);
}

std::string NormalResCtrl::RewardItemSprite(int item) {
    return Entry(sInstance ? sInstance->rewardItemSprList : DefaultList(3), item);
}

void NormalResCtrl::Awake() {
    sInstance = this;
}

void NormalResCtrl::OnDestroy() {
    // A newer holder may already have registered itself in Awake; destroying the older one must
    // not unregister it.
    if (sInstance == this) sInstance = nullptr;
}

std::vector<std::string> NormalResCtrl::LoadPrefabList(const std::string& file) {
    std::vector<std::string> list;
    const std::optional<nlohmann::json> json = Resources::LoadJson(file);
    if (!json) {
        Debug::LogError("piece list '" + file + "' cannot be read");
        return list;
    }
    // Points into json instead of copying, for a bare array as well as for one wrapped in an
    // object.
    const nlohmann::json* items = &*json;
    if (json->is_object() && json->contains("allCoinsPrefabs")) items = &(*json)["allCoinsPrefabs"];
    if (!items->is_array()) {
        Debug::LogError("piece list '" + file + "' holds no list of prefab names");
        return list;
    }
    for (const nlohmann::json& item : *items) {
        // A wrong entry keeps its place, so the ids after it still line up.
        if (!item.is_string())
            Debug::LogError("piece list '" + file + "': entry " + item.dump() + " is no name");
        list.push_back(item.is_string() ? item.get<std::string>() : std::string());
    }
    return list;
}

// The result points into allCoinsPrefabs, so it holds only while that list is unchanged. An id out
// of range and a blank entry look the same to callers: nullptr.
const std::string* NormalResCtrl::PrefabName(int coinID) const {
    if (coinID < 1 || coinID > static_cast<int>(allCoinsPrefabs.size())) return nullptr;
    const std::string& name = allCoinsPrefabs[static_cast<std::size_t>(coinID - 1)];
    return name.empty() ? nullptr : &name;
}

bool NormalResCtrl::HasTemplate(int coinID) const {
    return PrefabName(coinID) != nullptr;
}

GameObject* NormalResCtrl::CreatePiece(int coinID, Transform* parent) const {
    const std::string* prefab = PrefabName(coinID);
    if (!prefab) {
        Debug::LogError("no piece template for coin id " + std::to_string(coinID));
        return nullptr;
    }
    return Object::Instantiate(*prefab, parent);
}

const NormalResCtrl::TemplateInfo& NormalResCtrl::Info(int coinID) const {
    auto found = templateInfo.find(coinID);
    if (found != templateInfo.end()) return found->second;
    TemplateInfo info;
    if (const std::string* prefab = PrefabName(coinID)) {
        if (std::optional<PieceTemplate> piece = PieceTemplate::Load(*prefab)) {
            info.scale = piece->scale;
            info.meshHeight = piece->meshHeightZ;
        }
    }
    // A failed load is stored too, with scale one and height 0, so a missing prefab is not read
    // again on each call. Map entries do not move when others are added, so the returned reference
    // lasts until Read clears the cache.
    return templateInfo.emplace(coinID, info).first->second;
}

Vector3 NormalResCtrl::TemplateScale(int coinID) const {
    return Info(coinID).scale;
}

float NormalResCtrl::TemplateHeight(int coinID) const {
    const TemplateInfo& info = Info(coinID);
    return info.meshHeight * info.scale.z;
}
