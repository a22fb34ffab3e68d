/*
 * Turns a fraction of the time between two keyframes into a fraction of the way between their
 * values. Parse maps a curve's name to the type that Apply switches on. Neither keeps any state.
 */
#include "platform/widgets/animation/Easing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far the Back curves overshoot: with this value OutBack peaks near 1.1.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1, each dipping less than the one before: to 0.75, 0.9375 and
// 0.984375 after the first rise. At t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1. Expects t
// within 0..1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Easing::Apply(Type type, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
        case Type::Linear:
            return t;
        case Type::Step:
            return t >= 1.0f ? 1.0f : 0.0f;
        case Type::InQuad:
            return t * t;
        case Type::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Type::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump; t = 0.75 gives 1 - 0.25 *
            // 0.5 = 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
        case Type::InCubic:
            return t * t * t;
        case Type::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Type::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
        case Type::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Type::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Type::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Type::OutElastic:
            // At t = 1 the formula gives about 1.0005, so the ends are returned exactly.
            if (t <= 0.0f || t >= 1.0f) return t;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
        case Type::OutBounce:
            return OutBounce(t);
    }
    return t;
}

std::optional<Easing::Type> Easing::Parse(std::string_view name) {
    struct Named {
        std::string_view name;
        Type type;
    };
    // Names match exactly, case included; a new Type needs an entry here to be found by name.
    static constexpr Named kNames[] = {
        {"linear", Type::Linear},       {"step", Type::Step},
        {"inQuad", Type::InQuad},       {"outQuad", Type::OutQuad},
        {"inOutQuad", Type::InOutQuad}, {"inCubic", Type::InCubic},
        {"outCubic", Type::OutCubic},   {"inOutCubic", Type::InOutCubic},
        {"inOutSine", Type::InOutSine}, {"inBack", Type::InBack},
        {"outBack", Type::OutBack},     {"outElastic", Type::OutElastic},
        {"outBounce", Type::OutBounce},
    };
    for (const Named& n : kNames) {
        if (n.name == name) return n.type;
    }
    return std::nullopt;
}
