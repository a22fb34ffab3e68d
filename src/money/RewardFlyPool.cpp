/*
 * Runs reward icons from a start point to a counter, reusing hidden copies of a template. Fly
 * checks the limits, takes a copy through TakeEffect, places it and starts an IFly routine on the
 * owner. A FlightTicket inside that routine keeps the flight count and hides the icon at the end,
 * and being hidden is what marks a copy as free.
 */
#include "money/RewardFlyPool.h"

#include <map>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "ui/AudioManager.h"

// Held jointly by the pool and its running flights, so a flight that outlives the pool still has a
// count to lower.
struct RewardFlyPool::State {
    struct Kind {
        Handle<GameObject> effectTemplate;
        Handle<GameObject> target;
        std::vector<Handle<GameObject>> pool;
    };
    std::map<int, Kind> kinds;
    int inFlight = 0;
};

namespace {

// Counts one flight for as long as it lives: whether the routine ends by landing or is stopped early,
// the icon goes back to the pool hidden and the count drops.
class FlightTicket {
public:
    FlightTicket(std::shared_ptr<RewardFlyPool::State> state, Handle<GameObject> effect)
        : mState(std::move(state)), mEffect(std::move(effect)) {
        ++mState->inFlight;
    }
    ~FlightTicket() {
        --mState->inFlight;
        if (GameObject* effect = mEffect.Get()) effect->SetActive(false);
    }
    // A copied ticket would lower the count twice for one flight.
    FlightTicket(const FlightTicket&) = delete;
    FlightTicket& operator=(const FlightTicket&) = delete;

private:
    std::shared_ptr<RewardFlyPool::State> mState;
    Handle<GameObject> mEffect;
};

// The parameters are taken by value because the routine outlives the Fly call that started it;
// references could dangle after the first wait.
Routine IFly(std::shared_ptr<RewardFlyPool::State> state, Handle<GameObject> effect, Handle<GameObject> target,
             float delay, RewardFlyPool::Motion motion) {
    // Created before the first wait, so a flight stopped during its delay is cleaned up too.
    FlightTicket ticket(std::move(state), effect);
    if (delay > 0.0f) co_await WaitSeconds{delay};
    if (!motion.sound.empty()) AudioManager::PlaySoundStatic(motion.sound);
    // Tested again each frame, since either object may be destroyed between frames.
    while (effect && target) {
        RectTransform* moving = effect->GetComponent<RectTransform>();
        if (!moving) break;
        const Vector2 here = RewardFlyPool::CanvasCentre(*effect);
        // Read afresh each frame, so an icon follows a counter that moves.
        const Vector2 goal = RewardFlyPool::CanvasCentre(*target);
        if (Vector2::Distance(here, goal) <= motion.arriveDistance) {
            RewardFlyPool::PlaceAt(*moving, goal);
            break;
        }
        // Each step covers a share of what remains, so icons slow down as they near the goal: at
        // 0.08, 500 units shrink to 460, then 423.2. The distance only shrinks towards zero, which
        // is why arriveDistance has to end the flight.
        RewardFlyPool::PlaceAt(*moving, Vector2::Lerp(here, goal, motion.lerpPerFrame));
        co_await NextFrame{};
    }
}

}  // namespace

RewardFlyPool::RewardFlyPool() : RewardFlyPool(Motion{}) {}
RewardFlyPool::RewardFlyPool(Motion motion) : mMotion(std::move(motion)), mState(std::make_shared<State>()) {}
RewardFlyPool::~RewardFlyPool() = default;

// Setting a kind again swaps its template and target but keeps the copies already pooled, and
// flights under way keep their old target.
void RewardFlyPool::SetKind(int kind, Handle<GameObject> effectTemplate, Handle<GameObject> target) {
    if (GameObject* shown = effectTemplate.Get()) shown->SetActive(false);
    State::Kind& entry = mState->kinds[kind];
    entry.effectTemplate = std::move(effectTemplate);
    entry.target = std::move(target);
}

bool RewardFlyPool::Fly(Behaviour& owner, int kind, Vector2 canvasStart, float delay) {
    const auto found = mState->kinds.find(kind);
    if (found == mState->kinds.end() || !found->second.target) return false;
    // Refusing here, before TakeEffect, means a rejected flight makes no copy.
    if (!owner.isActiveAndEnabled() || mState->inFlight >= mMotion.maxInFlight) return false;
    GameObject* effect = TakeEffect(kind);
    if (!effect) return false;
    // PlaceAt's arithmetic counts on an unscaled, unrotated icon.
    effect->transform()->SetLocalScale(Vector3::One());
    effect->transform()->SetLocalRotation(Quaternion::Identity());
    // Shown before the delay runs out, so the icon waits visibly at its start; being active also
    // stops the next Fly from taking it.
    effect->SetActive(true);
    RectTransform* rect = effect->GetComponent<RectTransform>();
    if (rect) PlaceAt(*rect, canvasStart);
    owner.StartRoutine(IFly(mState, effect, found->second.target, delay, mMotion));
    return true;
}

// Returns the first hidden copy, and makes a new one only when all are in use and the pool has
// room. With maxPooled at 20 and 20 visible copies the result is nullptr.
GameObject* RewardFlyPool::TakeEffect(int kind) {
    State::Kind& entry = mState->kinds[kind];
    for (const Handle<GameObject>& pooled : entry.pool) {
        if (GameObject* effect = pooled.Get(); effect && !effect->activeSelf()) return effect;
    }
    GameObject* original = entry.effectTemplate.Get();
    if (!original || static_cast<int>(entry.pool.size()) >= mMotion.maxPooled) return nullptr;
    GameObject* copy = Object::Instantiate(*original, original->transform()->parent());
    if (copy) entry.pool.emplace_back(copy);
    return copy;
}

int RewardFlyPool::InFlight() const {
    return mState->inFlight;
}

int RewardFlyPool::Pooled(int kind) const {
    // Looks the kind up with find because operator[] would add an unknown kind.
    const auto found = mState->kinds.find(kind);
    return found == mState->kinds.end() ? 0 : static_cast<int>(found->second.pool.size());
}

// Leaves the flight count to the tickets. The routines have to be stopped first: one still running
// would go on moving an icon that TakeEffect may already have given to another flight.
void RewardFlyPool::HideAll() {
    for (auto& [kind, entry] : mState->kinds) {
        for (const Handle<GameObject>& pooled : entry.pool) {
            if (GameObject* effect = pooled.Get()) effect->SetActive(false);
        }
    }
}

Vector2 RewardFlyPool::CanvasCentre(const GameObject& widget) {
    const RectTransform* rect = widget.GetComponent<RectTransform>();
    if (!rect) return {};
    return rect->CanvasMatrix().Apply(rect->rect().center());
}

void RewardFlyPool::PlaceAt(RectTransform& widget, Vector2 canvasPoint) {
    Rect parentRect;
    Affine2 parentToCanvas;
    RectTransform::FrameOf(widget.transform()->parent(), parentRect, parentToCanvas);
    Affine2 canvasToParent;
    // A parent squashed to zero scale has no inverse, so the widget stays where it was.
    if (!parentToCanvas.Invert(canvasToParent)) return;
    const Vector2 inParent = canvasToParent.Apply(canvasPoint);
    const Vector2 aMin{parentRect.x + parentRect.width * widget.anchorMin.x,
                       parentRect.y + parentRect.height * widget.anchorMin.y};
    const Vector2 aMax{parentRect.x + parentRect.width * widget.anchorMax.x,
                       parentRect.y + parentRect.height * widget.anchorMax.y};
    // The point anchoredPosition is measured from. With a parent from -400 to 400, both anchors at
    // 0.5 and a rect centre of 30, a goal of 120 gives 120 - 0 - 30 = 90.
    const Vector2 anchorPivot =
        aMin + Vector2{(aMax.x - aMin.x) * widget.pivot.x, (aMax.y - aMin.y) * widget.pivot.y};
    // The widget's middle lands on the point, whatever its pivot (icons fly unscaled and unrotated).
    widget.anchoredPosition = inParent - anchorPivot - widget.rect().center();
}
