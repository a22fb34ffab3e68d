#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/animation/Easing.h"

// A number over time from keyframes: before the first key it holds the first value, after the last the
// last; between two keys it eases into the later key along that key's easing. Clip tracks use it, and
// game code reads easing curves from scene settings with it (a spin that slows down).
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        // How the value eases from the previous key into this one.
        Easing::Type ease = Easing::Type::Linear;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    // Keys are kept in time order.
    void AddKey(Key key);
    const std::vector<Key>& keys() const { return mKeys; }
    bool empty() const { return mKeys.empty(); }
    float Evaluate(float time) const;
    // Time of the last key (0 without keys).
    float duration() const { return mKeys.empty() ? 0.0f : mKeys.back().time; }

    // From a list of keys, each {"t": seconds, "v": value, "ease": name} or [t, v] / [t, v, ease];
    // error says what is wrong when nullopt comes back.
    static std::optional<AnimationCurve> FromJson(const nlohmann::json& keys, std::string& error);

private:
    std::vector<Key> mKeys;
};
