#pragma once

#include "board/CoinData.h"
#include "economy/Effect.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class EffectsManager;
class SaveManager;

// Every board piece carries one: its identity, its save record kept current every frame, its landing
// sound, and what it pays when a win zone takes it. isDied makes sure a piece is paid or lost once.
// A new piece's record joins the board save as soon as the piece gets its ids (UpdateCoinID), in the
// same frame as the court counters that count it, and leaves it the moment the piece is removed.
class CoinEffect final : public Behaviour {
public:
    static constexpr float DESTROY_DELAY = 0.1f;

    // Template settings: "typeOfCoin" (int), "coinValue" (int, default 1), "alreadyOnPlayField" (bool),
    // "effectObj" (object path of the glow child, optional).
    void Read(const ComponentData& data) override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(Collision& collision) override;

    void UpdateCoinID(int coinID, int rewardID, int coinSize);
    void CloneData(const CoinData& cloneData);
    bool IsDied() const { return isDied; }
    void SetDied() { isDied = true; }
    void TryGetReward();
    void DeleteSelf();

    int coinID = 0;
    int rewardID = 0;
    int coinSize = 0;
    Effect typeOfCoin = Effect::RegularCoin;
    int coinValue = 1;
    bool alreadyOnPlayField = false;
    Handle<GameObject> effectObj;
    CoinData coinData;
    Handle<EffectsManager> effectsManager;
    Handle<SaveManager> saveManager;
    bool didLand = false;
    bool isDied = false;

private:
    // A new piece takes its template values and a GUID; true when it had none yet.
    bool EnsureIdentity();
    // The board's save store, taken from the board controller when there is one.
    SaveManager* SaveStore();
    // The record's pose from the piece's Transform; true when it changed.
    bool RefreshRecord();
    void PayItem();

    Transform* PlayField();

    Handle<GameObject> playField;
    bool removed = false;
    bool storeCurrent = false;  // the save store holds this record as it is now
};
