#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

class Pusher;

// Board shakes: the earth shake of the shake item, the fruit and super shakes; each kicks every piece and
// jolts the camera, with vibration and sound.
class EffectsManager : public Behaviour {
public:
    // Scene settings: "playFieldArea" (object path), "shakeLength", "shakeAmount", "shakeForce",
    // "shakeFruitForce", "superShakeForce".
    void Read(const ComponentData& data) override;
    void Start() override;
    void Update() override;

    void triggerEarthShakeEffect();
    void ShakeOnPlayFieldByFruit();
    void ShakeOnPlayFieldBySuperShake();

    Handle<GameObject> playFieldArea;
    float shakeLength = 1.0f;
    float shakeAmount = 2.0f;
    Vector3 shakeForce, shakeFruitForce, superShakeForce;
    bool shakeEverything = false;
    float internalShakeLength = 1.0f;
    Vector3 cameraOriginalPosition;
    Handle<Pusher> pushBar;
};
