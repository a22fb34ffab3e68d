#pragma once

#include "platform/engine/Behaviour.h"

// The newbie guide of the board screen: highlighted hints for the first tapped coin and the first
// special piece. For now only the persisted step and its reset for a new installation; the guide's
// overlays come with the board screen.
class NewbieCtrl : public Behaviour {
public:
    // "newbie_step": -1 no guide, 0 tap hint pending, 2 waiting for the special piece, 3 finished.
    static int GetNewBieStep();
    // A new installation: an absent step (-1) starts the guide at 0; any other stored step becomes -1.
    static void ResetNewbieUser();
};
