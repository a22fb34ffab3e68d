#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

// How a mesh's surface looks: base colour (times its texture, a sprite name under assets/sprites/),
// how tight and how metallic its highlight is, the light it gives off itself, texture tiling and
// whether it takes part in shadows.
struct Material {
    Color color = Color::White();
    std::string texture;
    // Blinn-Phong exponent: 8 is matt plastic, 64 and up polished metal.
    float shininess = 24.0f;
    // 0 for paint and wood; 1 tints highlights and reflections with the colour, as gold does.
    float metallic = 0.0f;
    Color emissive = Color::Black();
    Vector2 tiling{1.0f, 1.0f};
    bool castShadows = true;
    bool receiveShadows = true;

    bool operator==(const Material&) const = default;
};
