#pragma once

#include <string>
#include <vector>

#include "board/CoinData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class NormalResCtrl;

// One stack of a preset layout: the bottom piece's pose relative to the play field and how many pieces
// lie on it.
struct PreCoinPos {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float rx = 0.0f, ry = 0.0f, rz = 0.0f, rw = 1.0f;
    int amount = 0;
};

struct PreCoinData {
    std::vector<PreCoinPos> list;
};

// The board save: one record per piece, written to the store every 5 s and at every tap, rebuilt at
// board start; an empty board gets a hand-made preset layout. The set of records is also written at the
// end of every frame in which a record came or went, so the store's commit of that frame holds the
// board together with the court counters that changed with it.
class SaveManager : public Behaviour {
public:
    static constexpr const char* SAVE_NAME = "Main";
    static std::string StorageKey() { return std::string(SAVE_NAME) + "_CoinSaveData"; }
    static constexpr float FIRST_SAVE_DELAY = 1.0f;
    static constexpr float SAVE_INTERVAL = 5.0f;

    // Scene settings: "coinPlayField" (object path), "preCoinData" (list of layouts, each a list of
    // stacks {x, y, z, rx, ry, rz, rw, amount}) or "preCoinFile" (a JSON file under assets with the same,
    // alone or as "preCoinData").
    void Read(const ComponentData& data) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void addCoin(const CoinData& record);
    void updateCoin(const CoinData& record);
    void Remove(const CoinData& record);
    void saveCoinData();
    void ClearAll();
    // Rebuilds the saved pieces and recounts the court from them. A saved piece whose template the
    // assets lack stops the start instead (nothing restored, the save left as it is).
    void loadSavedCoinData();
    void LoadPreCoins();

    // The layouts of a preset file; empty and logged when it cannot be read. Broken stacks are skipped.
    static std::vector<PreCoinData> LoadPresetFile(const std::string& file);
    // A record was added or removed since the last write.
    bool HasUnsavedChanges() const { return dirty; }

    Handle<GameObject> coinPlayField;
    CoinSaveMap savedCoins;
    std::vector<PreCoinData> preCoinData;

private:
    void SaveTick();
    void SaveIfChanged();
    Transform* PlayField() const;
    // Builds the record's piece; false (the record dropped) when it cannot be built.
    bool RestoreRecord(const NormalResCtrl& resources, const CoinData& record);
    void PlacePrePiece(const NormalResCtrl& resources, int coinID, Vector3 position, Quaternion rotation);

    bool dirty = false;
    // The saved board has been read back; nothing is written before that.
    bool restored = false;
    int physicsHookId = 0;
};
