#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/animation/AnimationClip.h"

// A change of state when a bool parameter takes a value: from one state (or "*", any other state) to
// another.
struct AnimationTransition {
    std::string parameter;
    bool value = true;
    std::string from = "*";
    std::string to;
};

// The states an animation player can play, read from assets/animations/<name>.json:
//   {"defaultState": "Idle",
//    "states": {"Appear": {"duration": 0.3, "loop": false, "next": "Idle",
//                          "tracks": [{"property": "scale", "path": "", "keys": [[0, [0, 0]], [0.3, [1, 1],
//                          "outBack"]]}]}},
//    "transitions": [{"bool": "hide", "value": true, "from": "*", "to": "Disappear"}]}
// Key values are numbers, [x, y] pairs (position, scale; a single number scales both axes), sprite names
// or booleans (active). A broken state, track or transition is reported naming the file and skipped; the
// rest of the set still plays.
class AnimationClipSet {
public:
    // nullopt (and an error) when the file is missing or is not a JSON object.
    static std::optional<AnimationClipSet> Load(std::string_view name);
    // origin names the data in messages.
    static AnimationClipSet Parse(const nlohmann::json& json, const std::string& origin);

    const AnimationClip* Find(std::string_view state) const;
    const std::map<std::string, AnimationClip, std::less<>>& states() const { return mStates; }
    const std::vector<AnimationTransition>& transitions() const { return mTransitions; }
    const std::string& defaultState() const { return mDefaultState; }

    void Add(AnimationClip clip);
    void AddTransition(AnimationTransition transition) { mTransitions.push_back(std::move(transition)); }

private:
    std::map<std::string, AnimationClip, std::less<>> mStates;
    std::vector<AnimationTransition> mTransitions;
    std::string mDefaultState;
};
