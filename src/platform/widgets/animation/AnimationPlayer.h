#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/WidgetEvent.h"
#include "platform/widgets/animation/AnimationClipSet.h"

class ComponentData;
class GameObject;

// Plays the named animation states of an object ("leftShopBtn_Appear", "counting", ...), short tween
// clips from a clip set file. Play restarts a state from its start; a state that ends holds its last pose,
// calls its end callback and onStateEnd, then goes on to its "next" state if it has one. Bool parameters
// (SetBool("hide", true)) switch states through the set's transitions. Like the switch on a panel, turning
// the object (or the player) off and on again resets the parameters and restarts the default state.
// Tracks move objects relative to the resting pose they had when the player first touched them.
class AnimationPlayer : public Behaviour {
public:
    // Scene settings: "clipset" (file name under animations/), "defaultState" (overrides the set's),
    // "speed", "unscaledTime" (keep playing while the game is paused).
    void Read(const ComponentData& data) override;
    void OnEnable() override;
    void Update() override;

    // Restarts a state from its beginning; an unknown state is reported and nothing changes.
    void Play(std::string_view state);
    // As Play; onEnd runs once when this play reaches the state's end (not when another Play cuts it off).
    void Play(std::string_view state, std::function<void()> onEnd);
    // Holds the current pose.
    void Stop();
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;

    bool IsPlaying() const { return mPlaying; }
    bool HasState(std::string_view state) const { return mClips.Find(state) != nullptr; }
    const std::string& currentState() const { return mState; }
    // Seconds into the current state.
    float stateTime() const { return mTime; }

    // Uses a clip set made in code instead of the scene's file.
    void SetClipSet(AnimationClipSet clips);
    const AnimationClipSet& clipSet() const { return mClips; }
    // Takes the objects' present pose as the pose tracks are relative to.
    void CaptureRestPose();

    float speed = 1.0f;
    bool unscaledTime = false;
    WidgetEvent<const std::string&> onStateEnd;

private:
    struct RestPose {
        bool known = false;
        Vector2 position;
        Vector3 scale = Vector3::One();
        Quaternion rotation;
    };

    void Advance(float dt);
    void Apply(const AnimationClip& clip, float time);
    void CheckTransitions();
    GameObject* Target(const std::string& path);
    RestPose& Rest(const std::string& path, GameObject& target);
    void Finish(const AnimationClip& clip);

    std::string mClipSetName;
    std::string mDefaultState;
    AnimationClipSet mClips;
    std::map<std::string, bool> mBools;
    std::map<std::string, RestPose> mRest;
    std::set<std::string> mWarnedPaths;
    std::string mState;
    float mTime = 0.0f;
    bool mPlaying = false;
    int mPlayCount = 0;
    std::function<void()> mOnEnd;
};
