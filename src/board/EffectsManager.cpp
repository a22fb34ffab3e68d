/*
 * Shakes take two paths after a common delay. The earth shake raises shakeEverything, and Update
 * then moves the camera each frame until internalShakeLength runs out; fruit and super shakes kick
 * the pieces at once and leave the camera to a short routine. Both place the camera relative to
 * the position stored in Start, so offsets do not add up and the final step restores it.
 */
#include "board/EffectsManager.h"

#include <vector>

#include "board/Pusher.h"
#include "platform/clock/Random.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/outside/OutsideServices.h"
#include "platform/physics/Rigidbody.h"
#include "ui/AudioManager.h"

namespace {

Vector3 InsideUnitSphere() {
    const RandomPoint3 p = Random::InsideUnitSphere();
    return {p.x, p.y, p.z};
}

void Buzz() {
    OutsideServices::Device().Vibrate(EffectsManager::kVibrateMilliseconds);
}

}  // namespace

void EffectsManager::Read(const ComponentData& data) {
    playFieldArea = data.GetObjectRef("playFieldArea");
    shakeLength = data.GetFloat("shakeLength", shakeLength);
    shakeAmount = data.GetFloat("shakeAmount", shakeAmount);
    shakeForce = data.GetVector3("shakeForce", shakeForce);
    shakeFruitForce = data.GetVector3("shakeFruitForce", shakeFruitForce);
    superShakeForce = data.GetVector3("superShakeForce", superShakeForce);
}

void EffectsManager::Start() {
    mainCamera = GameObject::FindWithTag("MainCamera");
    if (mainCamera) cameraOriginalPosition = mainCamera->transform()->position();
    if (GameObject* bar = GameObject::FindWithTag("PushBar")) pushBar = bar->GetComponent<Pusher>();
    internalShakeLength = shakeLength;
}

void EffectsManager::Update() {
    if (shakeEverything) UpdateEarthShake();
}

void EffectsManager::triggerEarthShakeEffect() {
    Invoke([this] { ShakeEffect(); }, kShakeDelay);
}

void EffectsManager::ShakeOnPlayFieldByFruit() {
    Invoke([this] { ShakeByFruit(); }, kShakeDelay);
}

void EffectsManager::ShakeOnPlayFieldBySuperShake() {
    Invoke([this] { ShakeBySuperShake(); }, kShakeDelay);
}

void EffectsManager::ShakeEffect() {
    // Only the flag is raised, so a request during a running shake buzzes and sounds again but
    // does not lengthen it.
    shakeEverything = true;
    Buzz();
    AudioManager::PlaySoundStatic("shake");
}

// The camera trembles for shakeLength seconds; the pieces get their kick on the first frame only.
void EffectsManager::UpdateEarthShake() {
    if (internalShakeLength > 0.0f) {
        // With shakeAmount 2 the camera lands anywhere within 2 units of its resting place.
        PlaceCamera(cameraOriginalPosition + InsideUnitSphere() * shakeAmount);
        // Exact float comparison works here because the timer is a plain copy of shakeLength until
        // the first subtraction.
        if (internalShakeLength == shakeLength) KickPieces(shakeForce);
        internalShakeLength -= Time::deltaTime();
    } else {
        shakeEverything = false;
        PlaceCamera(cameraOriginalPosition);
        // Rearms the timer; without it the next shake would end at once and kick nothing.
        internalShakeLength = shakeLength;
    }
}

void EffectsManager::ShakeByFruit() {
    ShortShake(shakeFruitForce);
}

void EffectsManager::ShakeBySuperShake() {
    ShortShake(superShakeForce);
}

void EffectsManager::ShortShake(Vector3 force) {
    // Only the camera jolt depends on this component being active; vibration, sound and kick
    // follow either way.
    if (isActiveAndEnabled()) StartRoutine(ICameraJolt());
    Buzz();
    AudioManager::PlaySoundStatic("shake");
    KickPieces(force);
}

Routine EffectsManager::ICameraJolt() {
    float count = 0.0f;
    while (true) {
        PlaceCamera(cameraOriginalPosition + InsideUnitSphere() * kJoltRadius);
        co_await NextFrame{};
        // Counts frames, not seconds: about ten steps of 0.01, so the jolt is shorter at a higher
        // frame rate.
        count += 0.01f;
        if (count >= 0.1f) break;
    }
    PlaceCamera(cameraOriginalPosition);
}

void EffectsManager::KickPieces(Vector3 force) {
    if (!playFieldArea) return;
    // Copied first: a piece may leave the board while we go.
    const std::vector<Transform*> pieces = playFieldArea->transform()->children();
    for (Transform* piece : pieces) {
        Rigidbody* body = piece->gameObject()->GetComponent<Rigidbody>();
        // Children without a rigid body are neither pushed nor turned.
        if (!body) continue;
        body->AddForce(force);
        // Drawn one by one: argument order is unspecified and runs must repeat under a seed.
        const float x = Random::Range(-kKickTurnDegrees, kKickTurnDegrees);
        const float y = Random::Range(-kKickTurnDegrees, kKickTurnDegrees);
        const float z = Random::Range(-kKickTurnDegrees, kKickTurnDegrees);
        // Multiplying on the right applies the turn about the piece's own axes, on top of its
        // present rotation.
        piece->SetLocalRotation(piece->localRotation() * Quaternion::Euler(x, y, z));
    }
}

void EffectsManager::PlaceCamera(Vector3 position) {
    // Without a tagged camera the shakes still kick the pieces.
    if (mainCamera) mainCamera->transform()->SetPosition(position);
}
