/*
 * Plays clip sets on a small widget tree and checks what they do to scale, alpha, position,
 * sprites and child objects. The fixture reads the settings while the object is inactive and then
 * switches it on, which starts the Idle state. Tests start states by name or through the hide
 * parameter, advance time in fixed frames and compare the widgets and the recorded state ends. The
 * later tests turn to faulty data: errors must be logged while the usable parts keep playing. The
 * last one reads the shipped clip sets from the asset folder.
 */
#include "platform/widgets/animation/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../WidgetTestContext.h"
#include "platform/engine/ComponentData.h"
#include "platform/widgets/CanvasGroup.h"

namespace {

constexpr float kFrame = 0.05f;

class AnimationPlayerTest : public WidgetTestContext {
protected:
    AnimationPlayerTest() {
        GameObject* canvas = MakeCanvas();
        object = MakeBox("Counter", canvas, 100, {50, 60});
        MakeBox("Icon", object, 40)->AddComponent<Image>();
        MakeBox("Glow", object, 60);
        // Built as a scene builds it: settings read before the object comes alive.
        object->SetActive(false);
        player = object->AddComponent<AnimationPlayer>();
        player->Read(ComponentData(nlohmann::json{{"clipset", "test_clips"}}));
        object->SetActive(true);
        // Added after the object is switched on, so the list holds only ends reported from here
        // on.
        player->onStateEnd.AddListener([this](const std::string& s) { ended.push_back(s); });
    }

    // Rounds to the nearest frame count, because a float division can land just under a whole
    // number. 0.45 seconds must give 9 frames, and plain truncation could give 8.
    void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    float ScaleX() const { return object->transform()->localScale().x; }
    GameObject* Child(const char* name) const { return object->transform()->Find(name)->gameObject(); }

    GameObject* object = nullptr;
    AnimationPlayer* player = nullptr;
    std::vector<std::string> ended;
};

}  // namespace

TEST_F(AnimationPlayerTest, AStateRestartsAndEndsWithItsCallback) {
    EXPECT_EQ(player->currentState(), "Idle");
    int firstDone = 0;
    int secondDone = 0;
    player->Play("Appear", [&] { ++firstDone; });
    // Play applies the start of the state at once; no frame has run yet. Otherwise the widget
    // would show at full size for a moment.
    EXPECT_EQ(ScaleX(), 0.0f);
    // The fixture adds no CanvasGroup, so the one read here has to come with the playback.
    EXPECT_EQ(object->GetComponent<CanvasGroup>()->alpha, 0.0f);
    Run(0.3f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_GT(ScaleX(), 0.5f);
    EXPECT_EQ(object->GetComponent<CanvasGroup>()->alpha, 1.0f);

    // Playing it again starts it over; the cut-off play never reports its end.
    player->Play("Appear", [&] { ++secondDone; });
    EXPECT_EQ(player->stateTime(), 0.0f);
    EXPECT_EQ(ScaleX(), 0.0f);
    // Appear lasts half a second. Nine frames of 0.05 must not finish it and the tenth must,
    // counted from the restart and not from the first play.
    Run(0.45f);
    EXPECT_EQ(secondDone, 0);
    Run(0.05f);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    // Idle ends in the same frame that Appear does, so both names are there although only one more
    // frame ran.
    EXPECT_EQ(ended, (std::vector<std::string>{"Appear", "Idle"}));
    // It went on to its next state, which is over at once.
    EXPECT_EQ(player->currentState(), "Idle");
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationPlayerTest, TheHideParameterSwitchesToTheWayOutFromTheRestingPlace) {
    player->SetBool("hide", true);
    // The switch happens inside SetBool, without waiting for a frame.
    EXPECT_EQ(player->currentState(), "Disappear");
    Run(0.5f);
    const RectTransform* rt = object->GetComponent<RectTransform>();
    EXPECT_NEAR(rt->anchoredPosition.x, 50.0f, 1e-4f);
    // The clip's offset is added to the place where the widget rests, not written over it: 60 -
    // 200 = -140, while x stays at 50.
    EXPECT_NEAR(rt->anchoredPosition.y, 60.0f - 200.0f, 1e-3f);
    // The state holds; the parameter does not play it again.
    Run(0.5f);
    // One entry only. The parameter is still true, and a transition that fired again on each frame
    // would add more.
    EXPECT_EQ(ended, (std::vector<std::string>{"Disappear"}));
    EXPECT_TRUE(player->GetBool("hide"));
}

TEST_F(AnimationPlayerTest, ALoopKeepsPlayingAndReturnsToItsStart) {
    player->Play("Pulse");
    Run(2.5f);
    EXPECT_TRUE(player->IsPlaying());
    // The scale peaks here, and half a second later it is back at its starting value, ready for
    // the next round.
    EXPECT_NEAR(ScaleX(), 1.2f, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-3f);
    player->Stop();
    Run(0.25f);
    // Stop freezes the widget where it is, so a further quarter of a second leaves the scale
    // unchanged.
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-3f);
}

TEST_F(AnimationPlayerTest, ChildTracksSwitchSpritesFlagsAndRotation) {
    player->Play("Swap");
    EXPECT_EQ(Child("Icon")->GetComponent<Image>()->sprite(), "coin_icon");
    // The child is found by name even while it is inactive, which the active track relies on to
    // switch it on again.
    EXPECT_FALSE(Child("Glow")->activeSelf());
    Run(0.1f);
    EXPECT_EQ(Child("Icon")->GetComponent<Image>()->sprite(), "wide_banner");
    Run(0.1f);
    EXPECT_TRUE(Child("Glow")->activeSelf());
    EXPECT_NEAR(Child("Icon")->GetComponent<RectTransform>()->rotation(), 90.0f, 1e-2f);
}

TEST_F(AnimationPlayerTest, SwitchingTheObjectOffAndOnResetsItLikeANewPanel) {
    player->SetBool("hide", true);
    object->SetActive(false);
    object->SetActive(true);
    // Going inactive clears the parameters as well as the state. If hide stayed true, a panel
    // opened again would go straight to its way out.
    EXPECT_FALSE(player->GetBool("hide"));
    EXPECT_EQ(player->currentState(), "Idle");
}

TEST_F(AnimationPlayerTest, AnUnknownStateIsReportedAndChangesNothing) {
    player->Play("Pulse");
    player->Play("leftShopBtn_Vanish");
    EXPECT_TRUE(log.Contains("leftShopBtn_Vanish"));
    EXPECT_EQ(player->currentState(), "Pulse");
}

TEST_F(AnimationPlayerTest, BrokenClipDataIsReportedAndTheRestStillPlays) {
    // Drops what the fixture's own setup logged, so the error count below belongs to the broken
    // clip set alone.
    log.lines.clear();
    AnimationPlayer* other = MakeBox("Other", object, 10)->AddComponent<AnimationPlayer>();
    other->Read(ComponentData(nlohmann::json{{"clipset", "broken_clips"}}));
    // The unknown property, the position key without [x, y], the unknown easing, the active track without
    // a child, the state that is not an object, and both broken transitions.
    EXPECT_EQ(log.Count(Debug::Level::Error), 7);
    EXPECT_TRUE(log.Contains("broken_clips"));
    EXPECT_TRUE(other->HasState("Good"));
    // An assertion and not an expectation, because the next lines use the pointer that Find
    // returns for this state.
    ASSERT_TRUE(other->HasState("Odd"));
    // The faulty tracks are dropped one by one. The track that is left still gives the state its
    // duration of 0.4.
    EXPECT_EQ(other->clipSet().Find("Odd")->tracks.size(), 1u);
    EXPECT_FLOAT_EQ(other->clipSet().Find("Odd")->duration, 0.4f);
    EXPECT_TRUE(other->clipSet().transitions().empty());

    log.lines.clear();
    AnimationPlayer* missing = MakeBox("Missing", object, 10)->AddComponent<AnimationPlayer>();
    missing->Read(ComponentData(nlohmann::json{{"clipset", "no_such_clips"}}));
    EXPECT_TRUE(log.Contains("no_such_clips"));
    // With no clip set loaded, Play finds no state to start and leaves the player idle.
    missing->Play("Appear");
    EXPECT_FALSE(missing->IsPlaying());
}

// The clip sets the game ships parse cleanly and hold the states the screens ask for.
TEST(ShippedClips, EveryClipSetReadsWithoutFaults) {
    // Declared before the engine, so it captures the engine's lines from its start to its
    // teardown.
    ScopedLogCapture log;
    // Load is given a bare name, so the engine has to be set up on the shipped assets first.
    Engine engine(Engine::Settings{COINPUSHER_SOURCE_DIR "/assets"});
    const std::filesystem::path dir = std::filesystem::path(COINPUSHER_SOURCE_DIR) / "assets" / "animations";
    int sets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        const std::optional<AnimationClipSet> set = AnimationClipSet::Load(entry.path().stem().string());
        ASSERT_TRUE(set.has_value()) << entry.path();
        EXPECT_FALSE(set->states().empty()) << entry.path();
        ++sets;
    }
    // Without this, a folder holding no clip sets would pass, as the loop would check nothing.
    EXPECT_GT(sets, 0);
    EXPECT_EQ(log.Count(Debug::Level::Error), 0) << (log.lines.empty() ? "" : log.lines.front().second);
    const std::optional<AnimationClipSet> hud = AnimationClipSet::Load("hud");
    ASSERT_TRUE(hud.has_value());
    // These names are plain strings, so renaming a state in the clip data would break no build;
    // this loop catches it.
    for (const char* state : {"leftShopBtn_Appear", "leftShopBtn_Disappear", "rightShopBtn_Appear",
                              "rightShopBtn_Disappear", "counting", "nextCoinBtn_full"})
        EXPECT_NE(hud->Find(state), nullptr) << state;
}
