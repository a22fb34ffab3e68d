/*
 * Clamps, blends, steps and compares floats, without any state.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Small float helpers game code reaches for next to the vector types.
struct Mathf {
    static constexpr float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
    static constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Landing on the target here prevents overshoot: from 9 to 10 with maxDelta 3 gives 10,
        // not 12.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static bool Approximately(float a, float b) {
        // The tolerance is 1e-6 up to magnitude 1 and grows with the values beyond that.
        return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
    }
};
