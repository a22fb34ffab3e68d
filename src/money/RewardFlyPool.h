#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

class Behaviour;
class GameObject;
class RectTransform;

// Reward icons that fly over a canvas into a counter: one icon template and one target widget per kind,
// and a pool of hidden copies of each template that the icons are taken from and go back to when they
// land. At most maxInFlight icons fly at once (a burst of wins beyond that shows no more icons), and a
// kind keeps at most maxPooled copies. The flights run as routines of the owner behaviour; an icon whose
// flight stops early (its owner was hidden or destroyed) is hidden and counted as landed, so the limit
// never fills up with icons that will not land. Used by the money bars of the board and lucky-draw
// screens.
class RewardFlyPool {
public:
    struct Motion {
        // Share of the remaining way an icon covers each frame.
        float lerpPerFrame = 0.08f;
        // How near the target (canvas units) counts as landed.
        float arriveDistance = 1.0f;
        // Played when an icon sets off; empty for none.
        std::string sound = "add";
        int maxInFlight = 20;
        int maxPooled = 20;
    };

    RewardFlyPool();
    explicit RewardFlyPool(Motion motion);
    ~RewardFlyPool();
    RewardFlyPool(const RewardFlyPool&) = delete;
    RewardFlyPool& operator=(const RewardFlyPool&) = delete;

    // The template (hidden at once) and the target of icon kind index; its copies go beside the template.
    void SetKind(int kind, Handle<GameObject> effectTemplate, Handle<GameObject> target);

    // Flies one icon of kind from a point of the canvas (canvas units) to the kind's target, after
    // delay seconds. False when it cannot: unknown kind, missing template or target, the owner inactive,
    // the flight limit reached or the kind's pool full.
    bool Fly(Behaviour& owner, int kind, Vector2 canvasStart, float delay);

    // Icons flying now (waiting for their delay included).
    int InFlight() const;
    // Copies the kind's pool holds, visible or not.
    int Pooled(int kind) const;
    // Hides every icon and forgets the flights (their routines must have stopped).
    void HideAll();

    // The canvas point (canvas units) at the middle of a widget; the origin when it has no rect.
    static Vector2 CanvasCentre(const GameObject& widget);
    // Moves a widget so that its pivot sits on a canvas point.
    static void PlaceAt(RectTransform& widget, Vector2 canvasPoint);

    struct State;

private:
    GameObject* TakeEffect(int kind);

    Motion mMotion;
    std::shared_ptr<State> mState;
};
