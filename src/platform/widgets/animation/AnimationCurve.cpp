/*
 * Stores keyed values in time order and interpolates between neighbours. Every key enters through
 * AddKey, which keeps the order that the binary search in Evaluate depends on. FromJson validates
 * keys one by one and gives no curve at all if one is bad.
 */
#include "platform/widgets/animation/AnimationCurve.h"

#include <algorithm>

AnimationCurve::AnimationCurve(std::vector<Key> keys) {
    for (const Key& key : keys)
        AddKey(key);
}

void AnimationCurve::AddKey(Key key) {
    // Searching for the first later key puts a new key after those with the same time, so equal
    // times keep the order of adding.
    auto at = std::upper_bound(mKeys.begin(), mKeys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    mKeys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0.0f;
    // Outside the keys the end values hold. These returns also guarantee a key on each side of
    // time below.
    if (time <= mKeys.front().time) return mKeys.front().value;
    if (time >= mKeys.back().time) return mKeys.back().value;
    auto next =
        std::upper_bound(mKeys.begin(), mKeys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    // The easing belongs to the key being approached. With linear keys of 10 at 0 and 20 at 2,
    // time 0.5 gives t = 0.25 and the result 12.5.
    return a.value + (b.value - a.value) * Easing::Apply(b.ease, t);
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& keys, std::string& error) {
    if (!keys.is_array() || keys.empty()) {
        error = "\"keys\" must be a non-empty list";
        return std::nullopt;
    }
    AnimationCurve curve;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const nlohmann::json& k = keys[i];
        const nlohmann::json* t = nullptr;
        const nlohmann::json* v = nullptr;
        const nlohmann::json* e = nullptr;
        if (k.is_object()) {
            t = k.contains("t") ? &k["t"] : nullptr;
            v = k.contains("v") ? &k["v"] : nullptr;
            e = k.contains("ease") ? &k["ease"] : nullptr;
        } else if (k.is_array() && (k.size() == 2 || k.size() == 3)) {
            t = &k[0];
            v = &k[1];
            e = k.size() == 3 ? &k[2] : nullptr;
        }
        if (!t || !v || !t->is_number() || !v->is_number()) {
            error = "key " + std::to_string(i) + " needs a number time and a number value";
            return std::nullopt;
        }
        Key key{t->get<float>(), v->get<float>(), Easing::Type::Linear};
        if (e) {
            const std::optional<Easing::Type> ease =
                e->is_string() ? Easing::Parse(e->get<std::string>()) : std::nullopt;
            if (!ease) {
                error = "key " + std::to_string(i) + " has an unknown easing " + e->dump();
                return std::nullopt;
            }
            key.ease = *ease;
        }
        // Keys may be listed in any order, as AddKey sorts them in.
        curve.AddKey(key);
    }
    return curve;
}
