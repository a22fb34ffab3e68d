/*
 * Drives a toggle by taps and from code, and checks that its state, its check mark and its
 * listeners agree. The fixture nests the check image inside the toggle's own image and records
 * each reported value in order, so a missing or doubled notification shows up in the list.
 */
#include "platform/widgets/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestContext.h"

namespace {

class ToggleTest : public WidgetTestContext {
protected:
    ToggleTest() {
        GameObject* canvas = MakeCanvas();
        GameObject* object = MakeBox("Sound", canvas, 120);
        object->AddComponent<Image>();
        check = MakeBox("Check", object, 80)->AddComponent<Image>();
        toggle = object->AddComponent<Toggle>();
        toggle->graphic = Handle<Graphic>(check);
        toggle->onValueChanged.AddListener([this](bool on) { heard.push_back(on); });
        // One frame runs before each test body, so the widgets are alive when the first tap is
        // queued.
        Step();
    }

    Toggle* toggle = nullptr;
    Image* check = nullptr;
    std::vector<bool> heard;
};

}  // namespace

TEST_F(ToggleTest, ATapFlipsItAndShowsTheCheckOnlyWhileOn) {
    EXPECT_FALSE(check->enabled());
    // The check mark sits on the toggle; a tap on it still reaches the toggle.
    Tap(CenterOf(toggle->gameObject()));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    Tap(CenterOf(check->gameObject()));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SettingItFromCodeCanStayQuietAndADisabledToggleStaysPut) {
    // The second argument silences the listeners only: the check mark still has to follow the new
    // state.
    toggle->SetIsOn(true, false);
    EXPECT_TRUE(check->enabled());
    EXPECT_TRUE(heard.empty());
    toggle->SetInteractable(false);
    EXPECT_EQ(toggle->GetComponent<Image>()->tint, toggle->disabledColor);
    // The toggle is on at this point, so a tap that got through would turn it off and add an entry
    // to the list.
    Tap(CenterOf(toggle->gameObject()));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(heard.empty());
}
