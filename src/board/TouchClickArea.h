#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

class CoinManager;
class CoinSpawner;
class SaveManager;

// The board's tap surface: a tap drops a coin where the player tapped (or handles running out of coins);
// after a quiet spell it blinks a tap-here hint.
class TouchClickArea : public Behaviour {
public:
    // Scene settings: references "saveManager", "coinSpawner", "coinManager", "tapHereObj".
    void Read(const ComponentData& data) override;
    void Start() override;
    void OnPointerClick(const WorldPointerEvent& event) override;

    void StartTapHereTimer();
    void StopTapHereTimer();

    // Seconds without a tap before the hint blinks.
    static constexpr float kQuietSeconds = 30.0f;

    Handle<SaveManager> saveManager;
    Handle<CoinSpawner> coinSpawner;
    Handle<CoinManager> coinManager;
    Handle<GameObject> tapHereObj;
    float clickTime = -100.0f;
    int showCount = 0;
    RoutineHandle tapHereTimer;

private:
    Routine ICheckTapHere();
    Routine IShowTapHere();
    void ShowHint(bool show);
    // A tap with an empty purse: the buy-coin panel, now and then the lucky-draw invitation, or the
    // out-of-coins message once no advert grants are left today.
    void OnOutOfCoins();
};
