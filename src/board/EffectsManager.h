#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

class Pusher;

// Board shakes: the earth shake of the shake item, the fruit and super shakes; each kicks every piece and
// jolts the camera, with vibration and sound.
class EffectsManager : public Behaviour {
public:
    // Seconds between asking for a shake and the shake.
    static constexpr float kShakeDelay = 0.7f;
    // Radius of the short camera jolt of the fruit and super shakes.
    static constexpr float kJoltRadius = 0.05f;
    // Largest random turn of a kicked piece about each of its axes, in degrees.
    static constexpr float kKickTurnDegrees = 10.0f;
    static constexpr int kVibrateMilliseconds = 400;

    // Scene settings: "playFieldArea" (object path), "shakeLength", "shakeAmount", "shakeForce",
    // "shakeFruitForce", "superShakeForce".
    void Read(const ComponentData& data) override;
    void Start() override;
    void Update() override;

    void triggerEarthShakeEffect();
    void ShakeOnPlayFieldByFruit();
    void ShakeOnPlayFieldBySuperShake();

    // Pushes every piece on the board with force and turns it a little at random.
    void KickPieces(Vector3 force);

    Handle<GameObject> playFieldArea;
    float shakeLength = 1.0f;
    float shakeAmount = 2.0f;
    Vector3 shakeForce, shakeFruitForce, superShakeForce;
    bool shakeEverything = false;
    float internalShakeLength = 1.0f;
    Vector3 cameraOriginalPosition;
    Handle<Pusher> pushBar;

private:
    void ShakeEffect();
    void ShakeByFruit();
    void ShakeBySuperShake();
    void ShortShake(Vector3 force);
    void UpdateEarthShake();
    Routine ICameraJolt();
    void PlaceCamera(Vector3 position);

    Handle<GameObject> mainCamera;
};
