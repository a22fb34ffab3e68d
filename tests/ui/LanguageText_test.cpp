/*
 * Runs keyed texts through engine steps and checks which word each holds and what it hands to its
 * target. AddText wires a component to a callback that appends to shown, Step lets it start, and a
 * later ChangeLanguage refreshes the texts that registered themselves. The text list and the
 * language controller are reached through static members, so the fixture empties the list and runs
 * Init before each test body.
 */
#include "ui/LanguageText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageTestContext.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "ui/UiComponents.h"

namespace {

// Keyed texts on objects of their own, each with a UI text target that records what it was given.
class LanguageTextTest : public LanguageTestContext {
protected:
    LanguageTextTest() {
        LanguageText::textObjList.clear();
        LanguageCtrl::Init();
    }

    // Returns before the text has started, so a test can still swap or remove its targets; the
    // word is filled in by the next Step.
    LanguageText* AddText(const std::string& name, int key) {
        LanguageText* text = GameObject::Create(name)->AddComponent<LanguageText>();
        text->Read(ComponentData(nlohmann::json{{"key", key}}));
        // The callback holds the fixture by pointer and the name by value, so entries stay
        // labelled correctly after the caller's string is gone.
        text->uiText = [this, name](const std::string& content) { shown.emplace_back(name, content); };
        return text;
    }

    std::vector<std::pair<std::string, std::string>> shown;  // (object, text) in the order they were set
};

TEST_F(LanguageTextTest, StartFillsTheTextOfItsKey) {
    LanguageText* coins = AddText("Coins", 101);
    Step();
    EXPECT_EQ(coins->content, "Coins");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, "Coins");
}

TEST_F(LanguageTextTest, SwitchingToThaiRefreshesAtOnceAndLaterTextsStartInThai) {
    LanguageText* coins = AddText("Coins", 101);
    LanguageText* close = AddText("Close", 2001);
    Step();
    // Drops the entries made at start, so the count below covers the refresh alone.
    shown.clear();

    LanguageCtrl::sInstance->ChangeLanguage(static_cast<int>(GameLanguage::Thai));
    EXPECT_EQ(coins->content, "เหรียญ");
    EXPECT_EQ(close->content, "ปิด");
    // Last registered first.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, "Close");
    EXPECT_EQ(shown[1].first, "Coins");

    // Created after the switch, so it gets its Thai word from its own start and not from a
    // refresh.
    LanguageText* later = AddText("Later", 2001);
    Step();
    EXPECT_EQ(later->content, "ปิด");
}

TEST_F(LanguageTextTest, DestroyedTextsAreDroppedFromTheList) {
    LanguageText* gone = AddText("Gone", 101);
    AddText("Kept", 2001);
    Step();
    Object::Destroy(gone->gameObject());
    // Gives the engine a frame to carry out the removal before the language changes.
    Step();
    shown.clear();

    LanguageCtrl::sInstance->ChangeLanguage(static_cast<int>(GameLanguage::German));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], std::make_pair(std::string("Kept"), std::string("Schließen")));
    // Checked after the refresh, so the test does not pin down whether the entry goes at
    // destruction or during ChangeLanguage.
    EXPECT_EQ(LanguageText::textObjList.size(), 1u);
}

TEST_F(LanguageTextTest, HiddenTextsStillFollowTheLanguage) {
    LanguageText* hidden = AddText("Hidden", 101);
    Step();
    hidden->gameObject()->SetActive(false);
    LanguageCtrl::sInstance->ChangeLanguage(static_cast<int>(GameLanguage::Spanish));
    EXPECT_EQ(hidden->content, "Monedas");
}

TEST_F(LanguageTextTest, KeyZeroOrLessIsAStartErrorAndNotRegistered) {
    for (int key : {0, -5}) {
        // Without this, an error logged for key 0 would still be in the sink while key -5 is
        // checked.
        sink.lines.clear();
        LanguageText* broken = AddText("Broken" + std::to_string(-key), key);
        Step();
        EXPECT_TRUE(Logged(Debug::Level::Error, broken->name() + " start ERROR")) << key;
        EXPECT_TRUE(shown.empty());
    }
    EXPECT_TRUE(LanguageText::textObjList.empty());
}

TEST_F(LanguageTextTest, UiTextWinsOverThe3DText) {
    LanguageText* both = AddText("Both", 101);
    std::string board;
    both->text3D = [&board](const std::string& content) { board = content; };
    Step();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(board, "");

    // With the UI target gone, the same ResetText call falls through to the 3D target.
    both->uiText = nullptr;
    both->ResetText();
    EXPECT_EQ(board, "Coins");
}

TEST_F(LanguageTextTest, NoTargetLogsHasError) {
    LanguageText* bare = AddText("Bare", 101);
    bare->uiText = nullptr;
    Step();
    EXPECT_TRUE(Logged(Debug::Level::Error, "Bare has ERROR"));
    // The word is stored even though there is nothing to show it on.
    EXPECT_EQ(bare->content, "Coins");
}

TEST_F(LanguageTextTest, ComponentsAreBuiltByTypeNameWithTheirKey) {
    ComponentRegistry registry;
    RegisterUiComponents(registry);
    EXPECT_TRUE(registry.Has("LanguageImage"));
    GameObject* object = GameObject::Create("FromScene");
    Behaviour* built = registry.Create("LanguageText", *object);
    // A fatal check, because the static_cast below is valid only if the registry really built a
    // LanguageText.
    ASSERT_NE(dynamic_cast<LanguageText*>(built), nullptr);
    built->Read(ComponentData(nlohmann::json{{"key", 707}}));
    EXPECT_EQ(static_cast<LanguageText*>(built)->key, 707);
}

}  // namespace
