#pragma once

#include "platform/engine/Vector2.h"

// One pointer (touch or mouse) event in screen pixels, origin at the top left.
struct PointerEvent {
    enum class Type { Down, Up, Move, Click };

    Type type = Type::Down;
    Vector2 screenPos;
    int pointerId = 0;
};
