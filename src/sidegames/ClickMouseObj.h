#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class HitMousePanel;

// One hole of whack-a-mole: a mole of some type pops up, stands until it falls back or is hit, and a
// hit shows its points over the hole.
class ClickMouseObj : public Behaviour {
public:
    enum State { Ready = 0, Jump = 1, Stand = 2, Fall = 3, Hit = 4 };
    enum MouseType { Normal = 0, Hat = 1, Bomb = 2 };
    static constexpr float kFallSeconds = 0.2f;
    static constexpr float kHitSeconds = 1.0f;

    // Children: "Mask/Normal", "Mask/Hat", "Mask/Bomb" (figures with the mole animations), "Score"
    // (text); the hole's own button is the tap target.
    void Awake() override;

    void SetMouseType(MouseType type) { curMouseType = type; }
    void DoReady();
    void DoJump();
    void DoFall();
    void DoHit();
    // A tap on the hole: scores a standing mole.
    void OnClickMouse();
    // Points a mole of type is worth when hit.
    static int Points(MouseType type);
    bool IsFree() const { return curState == Ready || curState == Fall; }

    State curState = Ready;
    MouseType curMouseType = Normal;
    Handle<HitMousePanel> panel;

private:
    GameObject* Figure(MouseType type) const;
    int mHitToken = 0;
};
