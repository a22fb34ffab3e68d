#include "board/Bumpers.h"

#include <algorithm>

#include "economy/CoinCtrl.h"
#include "platform/engine/Transform.h"
#include "ui/AudioManager.h"

void Bumpers::Read(const ComponentData&) {}

void Bumpers::SetWallState(bool open) {
    StopRoutine(wallRoutine);
    isOpenWall = open;
    SetHeight(open ? hightHeight : lowHeight);
    if (open) Switch(ICloseCheck());
}

void Bumpers::OpenWall() {
    isOpenWall = true;
    Switch(IRise());
}

// Only one of rise, watch and sink runs at a time, so a wall bought again while sinking turns round
// instead of two routines fighting over its height.
void Bumpers::Switch(Routine routine) {
    StopRoutine(wallRoutine);
    if (isActiveAndEnabled()) wallRoutine = StartRoutine(std::move(routine));
}

Routine Bumpers::IRise() {
    AudioManager::PlaySoundStatic("up");
    co_await IMoveTo(HeightFraction(), hightHeight);
    wallRoutine = StartRoutine(ICloseCheck());
}

Routine Bumpers::ISink() {
    AudioManager::PlaySoundStatic("down");
    co_await IMoveTo(1.0f - HeightFraction(), lowHeight);
}

// Steps t from fromT towards 1, one step every waitTime; a wall that is down starts at t = 0, so the full
// travel takes about 51 steps.
Routine Bumpers::IMoveTo(float fromT, float toHeight) {
    const float fromHeight = toHeight == hightHeight ? lowHeight : hightHeight;
    for (float t = fromT; t < 1.0f; t += addTime) {
        SetHeight(fromHeight + (toHeight - fromHeight) * t);
        co_await WaitSeconds{waitTime};
    }
    SetHeight(toHeight);
}

Routine Bumpers::ICloseCheck() {
    while (CoinCtrl::sInstance && CoinCtrl::sInstance->IsInItemCD(CoinCtrl::WALL_ITEM))
        co_await WaitSeconds{kCloseCheckInterval};
    isOpenWall = false;
    wallRoutine = StartRoutine(ISink());
}

void Bumpers::SetHeight(float height) {
    Vector3 local = transform()->localPosition();
    local.y = height;
    transform()->SetLocalPosition(local);
}

// How far up the wall stands, 0 down to 1 up.
float Bumpers::HeightFraction() const {
    const float y = transform()->localPosition().y;
    return std::clamp((y - lowHeight) / (hightHeight - lowHeight), 0.0f, 1.0f);
}
