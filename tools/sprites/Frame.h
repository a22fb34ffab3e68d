#pragma once

#include "Vec2.h"

// Places a drawing made in unit coordinates (-1..1 across, y down) at a centre and size on a sprite,
// so the same fruit or coin can be drawn as a big icon, a coin face or a small card symbol.
struct Frame {
    Vec2 center;
    float scale = 1.0f;  // pixels per unit

    Vec2 P(float x, float y) const { return center + Vec2{x, y} * scale; }
    Vec2 P(Vec2 unit) const { return center + unit * scale; }
    float L(float units) const { return units * scale; }
    // A smaller frame inside this one, centred at unit point (x, y).
    Frame Sub(float x, float y, float k) const { return {P(x, y), scale * k}; }
};
