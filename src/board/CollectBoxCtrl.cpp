/*
 * Update moves the box by elapsed time until Travel reaches an end point, sets paused and starts
 * ITilt. That routine then drives the rotation, and when it finishes it flips direction and clears
 * paused, which hands control back to Travel. The trigger handler does not look at paused, so
 * pieces are also won while the box tilts.
 */
#include "board/CollectBoxCtrl.h"

#include <algorithm>

#include "board/CoinEffect.h"
#include "board/CoinManager.h"
#include "board/PieceZone.h"
#include "menus/MainMenu.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/RoutineWait.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "ui/AudioManager.h"

namespace {

// Positions closer than this count as the same point.
constexpr float kArriveTolerance = 1e-5f;

}  // namespace

void CollectBoxCtrl::Read(const ComponentData& data) {
    leftTrans = data.GetObjectRef("leftTrans");
    rightTrans = data.GetObjectRef("rightTrans");
    effectAni = data.GetObjectRef("effectAni");
    timeLimit = data.GetFloat("timeLimit", timeLimit);
    // Travel divides by this value, so zero must not get through.
    if (timeLimit <= 0.0f) {
        data.ReportError("timeLimit", "must be above 0; 7 s used");
        timeLimit = 7.0f;
    }
}

void CollectBoxCtrl::Update() {
    if (!paused) Travel();
}

void CollectBoxCtrl::Travel() {
    GameObject* target = (direction >= 1 ? rightTrans : leftTrans).Get();
    GameObject* origin = (direction >= 1 ? leftTrans : rightTrans).Get();
    if (!target || !origin) return;
    const Vector3 to = target->transform()->position();
    const Vector3 from = origin->transform()->position();
    // At 3.5 of 7 seconds the box is halfway; the cap at 1 keeps a long frame from carrying it
    // past the end.
    transform()->SetPosition(Vector3::Lerp(from, to, std::min(timeTracker / timeLimit, 1.0f)));
    timeTracker += Time::deltaTime();
    if (Vector3::Distance(transform()->position(), to) > kArriveTolerance) return;
    // Set before the routine starts, or the next Update would travel on and start a second tilt.
    paused = true;
    // The next leg counts from 0, which is the end where the box now stands.
    if (timeTracker > timeLimit) timeTracker = 0.0f;
    StartRoutine(ITilt(direction >= 1 ? 1 : -1));
}

Routine CollectBoxCtrl::ITilt(int sign) {
    // Only x and y are reused; z is overwritten and ends at 0.
    const Vector3 start = transform()->localEulerAngles();
    for (int z = 0; z <= 90; z += 10) {
        transform()->SetLocalEulerAngles({start.x, start.y, static_cast<float>(sign * z)});
        co_await WaitSeconds{TILT_STEP_SECONDS};
    }
    co_await WaitSeconds{TILT_HOLD_SECONDS};
    for (int z = 100; z >= 0; z -= 10) {
        transform()->SetLocalEulerAngles({start.x, start.y, static_cast<float>(sign * z)});
        co_await WaitSeconds{TILT_STEP_SECONDS};
    }
    direction = -sign;
    paused = false;
}

// Levels the box and resumes travel, leaving direction and timeTracker as they were.
void CollectBoxCtrl::StartMove() {
    const Vector3 euler = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({euler.x, euler.y, 0.0f});
    paused = false;
}

void CollectBoxCtrl::OnTriggerEnter(Collider& other) {
    CoinEffect* piece = PieceZone::LivePiece(other);
    if (!piece) return;
    PieceZone::Win(*piece);
    if (CoinManager::sInstance && CoinManager::sInstance->mainMenu)
        CoinManager::sInstance->mainMenu->AddLhjCount();
    AudioManager::PlaySoundStatic("slot");
    ShowEffect();
}

void CollectBoxCtrl::ShowEffect() {
    GameObject* effect = effectAni.Get();
    if (!effect) return;
    effect->SetActive(true);
    if (AnimationPlayer* player = effect->GetComponent<AnimationPlayer>()) player->Play("get_sth");
}
