#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"

// Facts about the game's sprites (assets/sprites/<name>.png) that layout needs, read from the PNG header
// without decoding the picture.
class SpriteInfo {
public:
    // "sprites/<name>.png".
    static std::string ResourceName(std::string_view name);
    // Width and height in pixels; nullopt for a name that is refused, missing or not a readable PNG.
    static std::optional<Vector2> NaturalSize(std::string_view name);
};
