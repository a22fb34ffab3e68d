#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class ActivityCoinBtn;
class Button;

// The newbie guide of the board screen: a highlighted hint to tap and drop the first coin, then, once the
// special-coin button is full, a highlighted copy of that button to throw the first special piece. The
// step is stored, so a guide cut short by quitting goes on at the next board start; once done it never
// shows again.
class NewbieCtrl : public Behaviour {
public:
    // "newbie_step": -1 no guide, 0 tap hint pending, 2 waiting for the special piece, 3 finished.
    static int GetNewBieStep();
    // A new installation: an absent step (-1) starts the guide at 0; any other stored step becomes -1.
    static void ResetNewbieUser();
    // Step n is done when it is the one after the stored step: 1 the first tapped coin, 3 the first press
    // of the special-coin button. Works without a guide on the board (only the step moves on).
    static void FinishStep(int n);

    // Scene settings: the overlays "maskObjFirst", "maskObj", "maskObj2", "maskObj3", the tap hint
    // "newbieObj1", the guide's copies "wallBtn" and "activityCoinBtn".
    void Read(const ComponentData& data) override;
    void Awake() override;
    // The tap hint steps aside while a panel covers the board.
    void LateUpdate() override;
    void OnDestroy() override;

    // At the board start: the step's overlay.
    void TryStartNewBie();
    void ShowNewbie1();
    void ShowNewBie2();
    void ShowNewBie3();
    // Every overlay hidden.
    void HideAll();

    static NewbieCtrl* sInstance;

    Handle<GameObject> maskObjFirst, maskObj, maskObj2, maskObj3, newbieObj1;
    Handle<Button> wallBtn;
    Handle<ActivityCoinBtn> activityCoinBtn;
};
