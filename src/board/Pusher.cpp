// The pusher's phase: a = timeTracker * moveSpeed runs up by a fixed step each displayed frame; its whole
// part counts half strokes (even: out, odd: back) and ping-pong(a, 1) is where the block stands between
// its start and its far end. The far end is only ever swapped at the start point, so a new destination
// never makes the block jump; a clear-all instead rescales the tracker so the block carries on from where
// it stands. Sweep flags: isClearAll until the clear target is reached, then readyToPause until the block
// is home again, where it parks and the level-up follows.
#include "board/Pusher.h"

#include <algorithm>
#include <cmath>

#include "economy/CoinCtrl.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

bool Pusher::isClearAll = false;
bool Pusher::readyToPause = false;

namespace {

// Triangle wave between 0 and 1 with period 2.
float PingPong(float a) {
    const float m = a - 2.0f * std::floor(a * 0.5f);
    return m <= 1.0f ? m : 2.0f - m;
}

int HalfStroke(float a) {
    return static_cast<int>(std::floor(a));
}

}  // namespace

void Pusher::Read(const ComponentData& data) {
    startTrans = data.GetObjectRef("startTrans");
    destination = data.GetObjectRef("destination");
    clearTargetTrans = data.GetObjectRef("clearTargetTrans");
    moveSpeed = data.GetFloat("moveSpeed", moveSpeed);
    if (moveSpeed <= 0.0f) {
        data.ReportError("moveSpeed", "must be above 0; using 0.25");
        moveSpeed = 0.25f;
    }
}

void Pusher::Awake() {
    isClearAll = false;
    readyToPause = false;
}

void Pusher::Start() {
    if (!startTrans)
        Debug::LogWarning("Pusher '" + name() + "' has no startTrans; it starts where it stands");
    if (!destination) Debug::LogWarning("Pusher '" + name() + "' has no destination; it stands still");
    originalPosition = startTrans ? startTrans->transform()->position() : transform()->position();
    targetPosition = PointOf(destination);
}

void Pusher::Update() {
    if (!paused) MoveOneFrame();
}

void Pusher::MoveOneFrame() {
    const float a = timeTracker * moveSpeed;
    const bool outward = HalfStroke(a) % 2 == 0;

    const bool backHome = !forwardDirect && outward;
    if (backHome) {
        if (!isClearAll) targetPosition = PointOf(destination);
        if (readyToPause) DoClearAll();
        readyToPause = false;
    }
    if (forwardDirect && !outward && isClearAll) {
        isClearAll = false;
        readyToPause = true;
    }

    PlaceAt(PingPong(a));
    forwardDirect = outward;
    timeTracker += kTrackerStep;

    // The float tracker drifts off whole strokes (800 steps of 0.01 are not exactly 8), so the block is
    // never bit-for-bit at its start again; the frame it comes home stands for "at the start point".
    // Restarting there keeps the tracker small and the steps even over long sessions.
    if (backHome && timeTracker > timeLimit) timeTracker = 0.0f;
}

void Pusher::PlaceAt(float fraction) {
    Vector3 point = originalPosition;
    point.x += (targetPosition.x - originalPosition.x) * fraction;
    transform()->SetPosition(point);
}

Vector3 Pusher::PointOf(const Handle<GameObject>& point) const {
    return point ? point->transform()->position() : originalPosition;
}

void Pusher::ClearAll() {
    isClearAll = true;
    if (clearTargetTrans) {
        targetPosition = clearTargetTrans->transform()->position();
    } else {
        Debug::LogWarning("Pusher '" + name() +
                          "' has no clearTargetTrans; the sweep uses the normal stroke");
    }
    // Carry on from the present point in the present direction along the new, longer stroke.
    const float span = targetPosition.x - originalPosition.x;
    const float f = std::fabs(span) > 1e-6f
                        ? std::clamp((transform()->position().x - originalPosition.x) / span, 0.0f, 1.0f)
                        : 0.0f;
    const bool movingBack = HalfStroke(timeTracker * moveSpeed) % 2 != 0;
    timeTracker = (movingBack ? 2.0f - f : f) / moveSpeed;
}

void Pusher::DoClearAll() {
    paused = true;
    Invoke([this] { UserLevelUp(); }, kLevelUpDelay);
}

void Pusher::UserLevelUp() {
    if (!CoinCtrl::sInstance) return;
    CoinCtrl::sInstance->EndClearCourt();
    CoinCtrl::sInstance->LevelUp();
}

void Pusher::StartMove() {
    paused = false;
    targetPosition = PointOf(destination);
    isClearAll = false;
    readyToPause = false;
}

void Pusher::Stop() {
    paused = true;
}

void Pusher::Continue() {
    paused = false;
}
