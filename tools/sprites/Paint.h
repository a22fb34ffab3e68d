#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Color.h"
#include "Vec2.h"

// What colour a filled shape has at each point: flat, a gradient or a texture.
using Paint = std::function<Color(Vec2)>;

namespace Paints {

using Stops = std::vector<std::pair<float, Color>>;

Paint Solid(Color c);
// Colour along the line from a (t = 0) to b (t = 1).
Paint Linear(Vec2 a, Vec2 b, Stops stops);
Paint Linear(Vec2 a, Vec2 b, Color from, Color to);
// Colour by distance from the centre (t = 1 at radius); `squash` flattens it vertically.
Paint Radial(Vec2 center, float radius, Stops stops, float squash = 1.0f);
Paint Radial(Vec2 center, float radius, Color inner, Color outer);
// Colour by clock angle around the centre, for metal sheens and wheels.
Paint Conic(Vec2 center, Stops stops, float rotationDeg = 0.0f);
// Multiplies the paint's brightness by 1 ± amount with smooth noise of the given cell size.
Paint Grain(Paint base, float cell, float amount, int seed, float stretchX = 1.0f);
Color Sample(const Stops& stops, float t);

}  // namespace Paints
