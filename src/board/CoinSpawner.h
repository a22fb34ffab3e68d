#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

// Puts every piece onto the board: tap coins, slot prizes, fruit, the super shake, item batches, keys and
// activity pieces. Its own position and its scale along z are the drop line at the back of the board.
class CoinSpawner : public Behaviour {
public:
    // An item batch: coin id → count, in the order the ids were first added.
    using Batch = std::vector<std::pair<int, int>>;

    // Scene settings: "spawnRandomLocations", "offsetWidth", "dropPointList" (object paths, at least 3),
    // "delayTime".
    void Read(const ComponentData& data) override;
    void Awake() override;

    void SpawnCoin(Vector3 position);
    void PopCashCoin();
    void PopCoinCoin();
    void PopRamdomObj(int iconID, int size);
    void PopBigCoin();
    void PopRamdomObjMaxSize(int iconID);
    void PopFruit(int fruitID);
    void PopSuperShake();
    void PopItemCoin(int iconID, int amount);
    void PopKey(int keyLevel, int amount);
    void StartPopItem();
    void ThrowSpecialCoin();

    static inline const Vector3 MaxSize{1.8f, 1.8f, 2.2f};

    Handle<GameObject> coinPlayField;
    bool spawnRandomLocations = false;
    float offsetWidth = 0.0f;
    std::vector<Handle<GameObject>> dropPointList;
    float delayTime = 0.2f;
    Batch addPopDict;
    bool hasAddPopDict = false;
    std::vector<Batch> itemPopDictList;
    bool isPoping = false;
};
