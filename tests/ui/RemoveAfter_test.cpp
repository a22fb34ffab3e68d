/*
 * Steps an engine in fixed frames to time how RemoveAfter takes an object away: it sets the "hide"
 * flag after one delay and removes the object after a second, equal delay. A handle tells when the
 * object is gone, since it turns false while a raw pointer would dangle. The second test shows
 * that removal does not depend on an animation being there.
 */
#include "ui/RemoveAfter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Time.h"
#include "platform/widgets/animation/AnimationPlayer.h"

namespace {

// A floating label whose animation plays its way out when "hide" is set.
AnimationClipSet WayOut() {
    AnimationClipSet clips;
    AnimationClip idle;
    idle.name = "Idle";
    clips.Add(idle);
    AnimationClip out;
    out.name = "Disappear";
    out.duration = 0.5f;
    clips.Add(out);
    // Setting "hide" to true leads to the "Disappear" clip, which the first test checks by state
    // name.
    clips.AddTransition({"hide", true, "*", "Disappear"});
    return clips;
}

}  // namespace

TEST(RemoveAfter, SignalsHideAfterTheDelayAndRemovesTheObjectAsLongAgainLater) {
    Engine engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/engine"});
    GameObject* label = GameObject::Create("Reward");
    AnimationPlayer* animation = label->AddComponent<AnimationPlayer>();
    animation->SetClipSet(WayOut());
    RemoveAfter* remove = label->AddComponent<RemoveAfter>();
    remove->Read(ComponentData(nlohmann::json{{"removeAfterTime", 0.5}}));
    const Handle<GameObject> handle(label);

    constexpr float kFrame = 0.05f;
    engine.Step(kFrame);  // starts here
    const float started = Time::time();
    // Negative means not seen yet; if an event never comes, the value stays at -1 and the checks
    // at the end fail.
    float hiddenAt = -1.0f;
    float goneAt = -1.0f;
    // At most 40 frames of 0.05 s, or 2 s, so a missing removal cannot hang the test. The hide is
    // due at frame 10 and the removal at frame 20.
    for (int i = 0; i < 40 && goneAt < 0.0f; ++i) {
        engine.Step(kFrame);
        // The handle is tested before the animation pointer is used, because the component goes
        // away with its object.
        if (hiddenAt < 0.0f && handle && animation->GetBool("hide")) {
            hiddenAt = Time::time() - started;
            EXPECT_EQ(animation->currentState(), "Disappear");
        }
        if (!handle) goneAt = Time::time() - started;
    }
    EXPECT_NEAR(hiddenAt, 0.5f, 1e-3f);
    EXPECT_NEAR(goneAt, 1.0f, 1e-3f);
}

TEST(RemoveAfter, AnObjectWithoutAnimationIsStillRemoved) {
    Engine engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/engine"});
    GameObject* label = GameObject::Create("Plain");
    label->AddComponent<RemoveAfter>()->removeAfterTime = 0.2f;
    const Handle<GameObject> handle(label);
    // The first step starts the component, so 24 steps leave 23 frames, about 0.383 s, which is
    // short of the 0.4 s that two delays of 0.2 s take.
    for (int i = 0; i < 24; ++i)
        engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(handle);
    // Two more steps make 25 frames, about 0.417 s. Checking after one would land on 0.4 s itself,
    // where rounding decides.
    for (int i = 0; i < 2; ++i)
        engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(handle);
}
