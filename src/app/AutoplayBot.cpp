#include "app/AutoplayBot.h"

#include <algorithm>

#include "board/CoinManager.h"
#include "board/CoinSpawner.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Screen.h"

namespace {

// A person aims a little inside the ends of the drop line.
constexpr float kBandEdgeMargin = 0.15f;

// Panels that open over the board by themselves, each closed with its "Panel/CloseBtn".
constexpr const char* kPanelsToClose[] = {"levelUpPanel",    "breakEggPanel",  "hitMousePanel",
                                          "ratingPanel",     "keyRewardPanel", "superShakePanel",
                                          "ldRecommendPanel"};

}  // namespace

AutoplayBot::AutoplayBot(std::uint64_t seed) : mRandom(seed, 0x626f74ULL) {}

float AutoplayBot::Uniform(float low, float high) {
    const float unit = static_cast<float>(mRandom.Next() >> 8) / static_cast<float>(1u << 24);
    return low + (high - low) * unit;
}

double AutoplayBot::NextGap() {
    return Uniform(static_cast<float>(kMinTapGap), static_cast<float>(kMaxTapGap));
}

std::optional<Vector2> AutoplayBot::PickDropBandPoint() {
    CoinManager* board = CoinManager::sInstance;
    if (!board) return std::nullopt;
    CoinSpawner* spawner = board->coinSpawner.Get();
    Camera* camera = Camera::main();
    if (!spawner || !camera) return std::nullopt;

    const Transform* line = spawner->transform();
    const Vector3 origin = line->position();
    const float halfLength = std::max(line->lossyScale().z * 0.5f - kBandEdgeMargin, 0.0f);
    const Vector3 target{Uniform(origin.x - spawner->offsetWidth, origin.x), origin.y,
                         Uniform(origin.z - halfLength, origin.z + halfLength)};
    const Vector3 screen = camera->WorldToScreenPoint(target);
    if (screen.z <= 0.0f) return std::nullopt;
    return Vector2{screen.x, screen.y};
}

bool AutoplayBot::ClosePanelWhenRead(double now) {
    MainMenu* hud = MainMenu::sInstance;
    if (!hud) return false;
    for (const char* name : kPanelsToClose) {
        if (!hud->IsPanelOpen(name)) continue;
        GameObject* panel = hud->PanelObject(name);
        Transform* close = panel ? panel->transform()->Find("Panel/CloseBtn") : nullptr;
        const RectTransform* rect = close ? close->gameObject()->GetComponent<RectTransform>() : nullptr;
        if (!rect || !close->gameObject()->activeInHierarchy()) continue;
        if (mPanelSeen < 0.0) mPanelSeen = now;
        if (now - mPanelSeen >= kPanelReadSeconds) {
            Input::Queue(PointerEvent{PointerEvent::Type::Click, rect->ScreenRect().center(), 0});
            mPanelSeen = -1.0;
        }
        return true;
    }
    mPanelSeen = -1.0;
    return false;
}

void AutoplayBot::BeforeFrame(double now) {
    if (ClosePanelWhenRead(now)) return;
    if (mNextTap < 0.0) mNextTap = now + NextGap();
    if (now < mNextTap) return;
    // Out of coins a person waits for the free coins rather than tapping at nothing.
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet || wallet->curCoinAmount <= 0) return;
    const std::optional<Vector2> point = PickDropBandPoint();
    if (!point) return;
    mNextTap = now + NextGap();
    Input::Queue(PointerEvent{PointerEvent::Type::Click, *point, 0});
    ++mTaps;
}
