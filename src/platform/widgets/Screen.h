#pragma once

#include "platform/engine/Vector2.h"

// The size in pixels of the surface the game is shown on, in the same pixels as pointer events. The
// windowed driver sets it when the window opens or changes size; headless runs keep the default
// portrait window of 540 × 960. Canvases scale to it and the board camera adapts to its shape.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // Sizes below one pixel are taken as one, so layouts never divide by zero.
    static void SetSize(int width, int height);
};
