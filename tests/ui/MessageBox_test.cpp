/*
 * Drives a message box through a real engine: a static call shows it, and queued pointer events on
 * its button close it. The fixture builds the canvas by hand, links the parts through handles and
 * runs one step, so each test starts with a hidden box and a component that has had its first
 * frame. The second test removes the component and checks that the message goes to the log
 * instead.
 */
#include "ui/MessageBox.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/Text.h"
#include "support/ScopedLogCapture.h"

namespace {

// A scene's message box: a canvas with the box (a text and a close button) hidden until needed.
class MessageBoxTest : public ::testing::Test {
protected:
    MessageBoxTest() : engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/engine"}) {
        Screen::SetSize(540, 960);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        box = GameObject::Create("Box", canvas->transform());
        box->AddComponent<RectTransform>()->sizeDelta = {800, 500};
        box->AddComponent<Image>();
        content = GameObject::Create("Content", box->transform())->AddComponent<Text>();
        content->gameObject()->AddComponent<RectTransform>();
        GameObject* close = GameObject::Create("Close", box->transform());
        close->AddComponent<RectTransform>()->anchoredPosition = {300, 200};
        close->AddComponent<Image>();
        closeButton = close->AddComponent<Button>();
        // Hidden before the component is added, so the box can become visible only through
        // ShowMessage.
        box->SetActive(false);
        message = canvas->AddComponent<MessageBox>();
        message->mainObj = Handle<GameObject>(box);
        message->contentText = Handle<Text>(content);
        message->closeBtn = Handle<Button>(closeButton);
        // One frame for the component to start, before a test shows a message or clicks the
        // button.
        engine.Step(1.0f / 60.0f);
    }
    // The screen size is static and would otherwise leak into later tests.
    ~MessageBoxTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // Declared before the engine, so it is built first and destroyed last, and can capture what
    // the engine logs while it shuts down.
    ScopedLogCapture log;
    Engine engine;
    GameObject* box = nullptr;
    Text* content = nullptr;
    Button* closeButton = nullptr;
    MessageBox* message = nullptr;
};

}  // namespace

TEST_F(MessageBoxTest, ShowMessageFillsAndShowsTheBoxAndCloseHidesIt) {
    EXPECT_EQ(MessageBox::sInstance.Get(), message);
    MessageBox::ShowMessage("Cash-out values are for reference only.");
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(content->text(), "Cash-out values are for reference only.");

    // Taken from the laid-out rectangle, so the click follows the button if its position or the
    // screen size changes.
    const Vector2 at = closeButton->GetComponent<RectTransform>()->ScreenRect().center();
    // Press and release at the same point with the same pointer number; both are queued before one
    // step, which must turn them into a click.
    Input::Queue({PointerEvent::Type::Down, at, 0});
    Input::Queue({PointerEvent::Type::Up, at, 0});
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(MessageBoxTest, WithoutABoxTheMessageIsLoggedAndNothingBreaks) {
    // Takes effect without a step, so sInstance can be tested on the next line.
    Object::DestroyImmediate(message);
    EXPECT_FALSE(MessageBox::sInstance);
    MessageBox::ShowMessage("lost words");
    EXPECT_TRUE(log.Contains("lost words"));
    EXPECT_FALSE(box->activeSelf());
}
