#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Vector3.h"

// Puts every piece onto the board: tap coins, slot prizes, fruit, the super shake, item batches, keys and
// activity pieces. Its own position and its scale along z are the drop line at the back of the board.
class CoinSpawner : public Behaviour {
public:
    // An item batch: coin id → count, in the order the ids were first added.
    using Batch = std::vector<std::pair<int, int>>;

    // Scene settings: "spawnRandomLocations", "offsetWidth", "dropPointList" (object paths, at least 3),
    // "delayTime", "coinPlayField" (object path; else the object tagged "CoinsPlayField").
    void Read(const ComponentData& data) override;
    void Awake() override;
    void Start() override;

    // Where a tap at tapPosition drops its coin (a random point of the drop line with
    // spawnRandomLocations, else the tap held to the band of offsetWidth in front of the line).
    Vector3 TapDropPosition(Vector3 tapPosition) const;
    // A random point of the drop line: the spawner's x and y, z within its scale along z.
    Vector3 DropLinePoint() const;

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
    RoutineHandle popItemTimer;

private:
    Routine IPopItemTimer();
    // The piece of coinID under the play field, or nullptr (logged) when it cannot be built.
    GameObject* CreatePiece(int coinID) const;
    // Counts the piece as lying on the board and draws the reward it carries.
    static int AddOnTheCourt(int coinID);
    static void Label(GameObject* piece, int coinID, int rewardID, int coinSize);
    static void ShowGlow(GameObject* piece);
    static Quaternion RandomTilt();
    Vector3 DropPoint(int index) const;
    // A tap's key piece (activity 3) at drop point 1.
    void DropKeyPiece();
    // Fruit and super shake: the template's own orientation, no reward id.
    void DropPlainPiece(int coinID);
};
