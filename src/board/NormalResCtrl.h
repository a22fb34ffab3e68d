#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

class Transform;

// The board scene's holder of piece templates and shared pictures: allCoinsPrefabs[c - 1] is the prefab
// name of catalogue id c ("" where the catalogue has no piece); the chest, key and reward-item pictures
// are named by level or item. One per board scene, reached through sInstance.
class NormalResCtrl : public Behaviour {
public:
    // Scene settings: "allCoinsPrefabs" (list of prefab names, index catalogue id - 1) or
    // "allCoinsPrefabsFile" (a JSON file under assets holding that list, alone or as "allCoinsPrefabs");
    // the sprite lists "treasureBoxSprList", "treasureBoxOpenSprList" (chest level - 1), "keySprList"
    // (key level - 1), "rewardItemSprList" (reward item - 1), each with the game's pictures by default.
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnDestroy() override;

    // A template exists for catalogue id coinID.
    bool HasTemplate(int coinID) const;
    // Builds the piece of catalogue id coinID under parent; nullptr (logged) when it has no template.
    GameObject* CreatePiece(int coinID, Transform* parent) const;
    // The template's own local scale (size codes 1-3 use that of catalogue piece 1-3).
    Vector3 TemplateScale(int coinID) const;
    // Extent of the template's mesh along its local z times its scale along z (stacking presets).
    float TemplateHeight(int coinID) const;

    // The list as a file holds it (an array, or an object with "allCoinsPrefabs"); empty and logged
    // when the file is missing or holds something else.
    static std::vector<std::string> LoadPrefabList(const std::string& file);

    // The pictures by level or item, from the scene's lists (the game's own without a board scene);
    // "" outside a list.
    static std::string TreasureBoxSprite(int boxLevel, bool open);
    static std::string KeySprite(int keyLevel);
    static std::string RewardItemSprite(int item);

    static NormalResCtrl* sInstance;
    std::vector<std::string> allCoinsPrefabs;
    std::vector<std::string> treasureBoxSprList;
    std::vector<std::string> treasureBoxOpenSprList;
    std::vector<std::string> keySprList;
    std::vector<std::string> rewardItemSprList;

private:
    struct TemplateInfo {
        Vector3 scale = Vector3::One();
        float meshHeight = 0.0f;
    };
    const std::string* PrefabName(int coinID) const;
    const TemplateInfo& Info(int coinID) const;

    // Filled on first use from the prefab files; templates never change while the scene runs.
    mutable std::map<int, TemplateInfo> templateInfo;
};
