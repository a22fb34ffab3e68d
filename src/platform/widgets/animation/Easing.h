#pragma once

#include <optional>
#include <string_view>

// The shapes a tween eases along between two keyframes: t runs 0..1 and the result is the fraction of the
// way from the first value to the second (Back and Elastic overshoot a little, Step jumps at the end).
class Easing {
public:
    enum class Type {
        Linear,
        Step,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InOutSine,
        InBack,
        OutBack,
        OutElastic,
        OutBounce
    };

    static float Apply(Type type, float t);
    // The names used in clip files: "linear", "step", "inQuad", "outQuad", "inOutQuad", "inCubic",
    // "outCubic", "inOutCubic", "inOutSine", "inBack", "outBack", "outElastic", "outBounce".
    static std::optional<Type> Parse(std::string_view name);
};
