#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/widgets/animation/AnimationCurve.h"

// One animated property of an object of the clip: the player's own object, or a child at path.
//  - Position: offset (x, y) from the object's resting anchored position (local position without a
//    RectTransform).
//  - Scale: factor (x, y) on the resting scale.
//  - Rotation: degrees about z added to the resting rotation.
//  - Alpha: the object's canvas group alpha (a group is added when it has none).
//  - Sprite: the object's Image sprite, switched at each key.
//  - Active: a child's active flag, switched at each key.
struct AnimationTrack {
    enum class Property { Position, Scale, Rotation, Alpha, Sprite, Active };

    Property property = Property::Position;
    std::string path;
    // x is the value of one-number tracks.
    AnimationCurve x;
    AnimationCurve y;
    std::vector<std::pair<float, std::string>> sprites;
    std::vector<std::pair<float, bool>> flags;
};

// A named animation state: tracks over a duration, played once (holding its last pose) or looped, and
// optionally followed by another state when it ends.
struct AnimationClip {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::string next;
    std::vector<AnimationTrack> tracks;
};
