#pragma once

#include "platform/engine/Behaviour.h"

// Fits the board camera to the screen's shape: the board is framed for a 9:16 portrait, so a wider
// screen (a tablet) widens the view, and a taller one keeps at least a 24.5° view.
class ScreenUnit : public Behaviour {
public:
    static constexpr float kMinFieldOfView = 24.5f;

    // Applies AdjustedFieldOfView to the Camera on this object.
    void Start() override;

    // The field of view for a screen of width × height pixels, from the one the scene set.
    static float AdjustedFieldOfView(float fieldOfView, int width, int height);
    // The screen's width in 1920-high units, to the nearest integer (halves to the even one).
    static float ReferenceWidth(int width, int height);
};
