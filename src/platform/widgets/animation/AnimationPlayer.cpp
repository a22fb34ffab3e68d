/*
 * Plays one clip at a time and writes its tracks' values onto the player's object and its
 * children. Play sets the state, poses the objects at time 0 and counts the play; Update then
 * moves the clock through Advance, which calls Apply and, once a clip that does not loop is over,
 * Finish. Finish runs the callbacks and may start the next state, while SetBool may switch states
 * between frames; both go through Play. Positions, scales and rotations build on a rest pose
 * stored at first touch, so repeated frames and replays do not add up.
 */
#include "platform/widgets/animation/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace {

// Walks keys in time order and keeps the last one at or before time, so a value holds until the
// next key. With keys at 0 and 0.5, time 0.4 gives the first and 0.5 the second; before the first
// key it gives null, and callers then leave the object alone.
template <class T>
const T* StepValue(const std::vector<std::pair<float, T>>& keys, float time) {
    const T* value = nullptr;
    for (const auto& [at, v] : keys) {
        if (at > time) break;
        value = &v;
    }
    return value;
}

}  // namespace

void AnimationPlayer::Read(const ComponentData& data) {
    mClipSetName = data.GetString("clipset");
    mDefaultState = data.GetString("defaultState");
    speed = data.GetFloat("speed", speed);
    unscaledTime = data.GetBool("unscaledTime", unscaledTime);
    if (!mClipSetName.empty()) {
        if (std::optional<AnimationClipSet> clips = AnimationClipSet::Load(mClipSetName))
            mClips = std::move(*clips);
    }
    // Needs the clips loaded above. Clearing an unknown name lets OnEnable fall back to the set's
    // own default.
    if (!mDefaultState.empty() && !mClips.Find(mDefaultState)) {
        data.ReportError("defaultState", "no state '" + mDefaultState + "' in clips '" + mClipSetName + "'");
        mDefaultState.clear();
    }
}

void AnimationPlayer::SetClipSet(AnimationClipSet clips) {
    mClips = std::move(clips);
    mPlaying = false;
    mState.clear();
}

void AnimationPlayer::OnEnable() {
    // Cleared before Play, because a zero-length clip finishes inside Play and then checks the
    // transitions against these values.
    mBools.clear();
    const std::string& initial = mDefaultState.empty() ? mClips.defaultState() : mDefaultState;
    if (!initial.empty()) Play(initial);
}

void AnimationPlayer::Update() {
    if (!mPlaying) return;
    Advance((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed);
}

void AnimationPlayer::Play(std::string_view state) {
    Play(state, nullptr);
}

void AnimationPlayer::Play(std::string_view state, std::function<void()> onEnd) {
    const AnimationClip* clip = mClips.Find(state);
    if (!clip) {
        Debug::LogWarning("animation on '" + name() + "': no state '" + std::string(state) + "' in clips '" +
                          mClipSetName + "'");
        return;
    }
    // The state is set before Apply and Finish, since the callbacks and CheckTransitions read it.
    mState = clip->name;
    mTime = 0.0f;
    mPlaying = true;
    mOnEnd = std::move(onEnd);
    // Finish compares this count to learn whether a callback started another play, even of the
    // same state.
    ++mPlayCount;
    Apply(*clip, 0.0f);
    // A clip without length ends here, so its callbacks run before Play returns.
    if (clip->duration <= 0.0f && !clip->loop) Finish(*clip);
}

void AnimationPlayer::Stop() {
    mPlaying = false;
    mOnEnd = nullptr;
}

void AnimationPlayer::SetBool(const std::string& parameter, bool value) {
    mBools[parameter] = value;
    CheckTransitions();
}

bool AnimationPlayer::GetBool(const std::string& parameter) const {
    auto it = mBools.find(parameter);
    return it != mBools.end() && it->second;
}

// Takes the first transition in the set's order that matches; "*" matches any current state. A
// parameter never set reads as false, so a transition waiting for false can fire without a
// SetBool. Skipping the current state keeps a repeated SetBool from restarting it.
void AnimationPlayer::CheckTransitions() {
    for (const AnimationTransition& t : mClips.transitions()) {
        if (GetBool(t.parameter) != t.value || mState == t.to) continue;
        if (t.from != "*" && t.from != mState) continue;
        Play(t.to);
        return;
    }
}

void AnimationPlayer::Advance(float dt) {
    const AnimationClip* clip = mClips.Find(mState);
    if (!clip) {
        mPlaying = false;
        return;
    }
    // A negative step counts as zero: a negative speed holds the pose and does not play backwards.
    mTime += std::max(dt, 0.0f);
    if (clip->loop) {
        // mTime keeps growing while looping and only the sampled time wraps: 1.2 seconds into a
        // 0.5 second clip samples 0.2.
        const float t = clip->duration > 0.0f ? std::fmod(mTime, clip->duration) : 0.0f;
        Apply(*clip, t);
        return;
    }
    // The small margin keeps rounding in the summed frame times from delaying the end by a frame.
    if (mTime + 1e-5f < clip->duration) {
        Apply(*clip, mTime);
        return;
    }
    // Sampling exactly at the duration leaves the objects in the final pose however far the last
    // frame overshot.
    mTime = clip->duration;
    Apply(*clip, clip->duration);
    Finish(*clip);
}

void AnimationPlayer::Finish(const AnimationClip& clip) {
    mPlaying = false;
    // Everything needed later is copied first, because a callback may call Play or SetClipSet and
    // replace mOnEnd or the clip itself. Moving mOnEnd out also makes it run once.
    const int play = mPlayCount;
    const std::string ended = clip.name;
    const std::string next = clip.next;
    std::function<void()> onEnd = std::move(mOnEnd);
    mOnEnd = nullptr;
    if (onEnd) onEnd();
    onStateEnd.Invoke(ended);
    // A callback that started another state wins over the clip's own follow-up.
    if (play == mPlayCount && !next.empty()) Play(next);
    // Reached with the count unchanged only if neither a callback nor the follow-up started a
    // state.
    if (play == mPlayCount) CheckTransitions();
}

GameObject* AnimationPlayer::Target(const std::string& path) {
    GameObject* self = gameObject();
    if (path.empty() || !self) return self;
    Transform* found = self->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

// Stores position, scale and rotation together the first time a path is touched, before the caller
// changes any of them. Later calls return the stored pose, whichever clip asks.
AnimationPlayer::RestPose& AnimationPlayer::Rest(const std::string& path, GameObject& target) {
    RestPose& rest = mRest[path];
    if (!rest.known) {
        rest.known = true;
        const RectTransform* rt = target.GetComponent<RectTransform>();
        const Vector3 local = target.transform()->localPosition();
        rest.position = rt ? rt->anchoredPosition : Vector2{local.x, local.y};
        rest.scale = target.transform()->localScale();
        rest.rotation = target.transform()->localRotation();
    }
    return rest;
}

// Only forgets the stored poses; Rest reads each one again when a track next touches that object.
void AnimationPlayer::CaptureRestPose() {
    mRest.clear();
}

void AnimationPlayer::Apply(const AnimationClip& clip, float time) {
    for (const AnimationTrack& track : clip.tracks) {
        GameObject* target = Target(track.path);
        if (!target) {
            // insert succeeds once per path, so a missing child is logged once and not every
            // frame.
            if (mWarnedPaths.insert(track.path).second) {
                Debug::LogWarning("animation on '" + name() + "', state '" + clip.name + "': no child '" +
                                  track.path + "'");
            }
            continue;
        }
        Transform* t = target->transform();
        switch (track.property) {
            case AnimationTrack::Property::Position: {
                const RestPose& rest = Rest(track.path, *target);
                const Vector2 p = rest.position + Vector2{track.x.Evaluate(time), track.y.Evaluate(time)};
                if (RectTransform* rt = target->GetComponent<RectTransform>()) {
                    rt->anchoredPosition = p;
                } else {
                    t->SetLocalPosition({p.x, p.y, t->localPosition().z});
                }
                break;
            }
            case AnimationTrack::Property::Scale: {
                const RestPose& rest = Rest(track.path, *target);
                // Scale multiplies the rest scale: rest 2 with a track value of 1.5 gives 3. Depth
                // is kept.
                t->SetLocalScale({rest.scale.x * track.x.Evaluate(time),
                                  rest.scale.y * track.y.Evaluate(time), rest.scale.z});
                break;
            }
            case AnimationTrack::Property::Rotation: {
                const RestPose& rest = Rest(track.path, *target);
                t->SetLocalRotation(rest.rotation * Quaternion::Euler(0.0f, 0.0f, track.x.Evaluate(time)));
                break;
            }
            case AnimationTrack::Property::Alpha: {
                CanvasGroup* group = target->GetComponent<CanvasGroup>();
                if (!group) group = target->AddComponent<CanvasGroup>();
                // An easing that overshoots could carry alpha outside 0..1.
                group->alpha = std::clamp(track.x.Evaluate(time), 0.0f, 1.0f);
                break;
            }
            case AnimationTrack::Property::Sprite: {
                Image* image = target->GetComponent<Image>();
                const std::string* sprite = StepValue(track.sprites, time);
                if (image && sprite) image->SetSprite(*sprite);
                break;
            }
            case AnimationTrack::Property::Active: {
                const bool* active = StepValue(track.flags, time);
                // SetActive is called only on a change, not on every frame the flag holds.
                if (active && target->activeSelf() != *active) target->SetActive(*active);
                break;
            }
        }
    }
}
