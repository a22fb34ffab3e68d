#pragma once

#include "platform/engine/Behaviour.h"

// Tells the player when the progress cannot be written (another program holds the save, the disk is
// full): the game keeps playing and retries every frame, so the message says so, and a second one says
// when it is saved again. Lives on the application root for the whole run.
class SaveWatch : public Behaviour {
public:
    // Failed commits in a row before the player is told: a short stall is not worth a message.
    static constexpr int kFailuresBeforeWarning = 30;
    static constexpr int kNotSavedWord = 606;
    static constexpr int kSavedAgainWord = 607;

    void LateUpdate() override;

    bool warned() const { return mWarned; }

private:
    bool mWarned = false;
};
