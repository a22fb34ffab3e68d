/*
 * Drives an input field through the event system: a tap or ActivateInputField gives it focus,
 * SendTextInput and SendKey then reach it, and the tests read back its text, its hint and its
 * end-of-edit calls. The fixture holds one field with a shown text and a hint, and collects the
 * text of each ended edit. The last test builds its own engine instead, because it must destroy
 * that engine midway and count the calls afterwards.
 */
#include "platform/widgets/InputField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetTestContext.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/text/Utf8.h"

namespace {

class InputFieldTest : public WidgetTestContext {
protected:
    InputFieldTest() {
        GameObject* canvas = MakeCanvas();
        GameObject* object = MakeWidget("Name", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 120});
        object->AddComponent<Image>();
        shown = MakeWidget("Text", object, {0, 0}, {1, 1}, {})->AddComponent<Text>();
        hint = MakeWidget("Hint", object, {0, 0}, {1, 1}, {})->AddComponent<Text>();
        hint->SetText("Your name");
        field = object->AddComponent<InputField>();
        field->textComponent = Handle<Text>(shown);
        field->placeholder = Handle<Graphic>(hint);
        field->characterLimit = 8;
        // The vector belongs to the derived fixture, so it is destroyed before the base's engine.
        // This relies on engine teardown ending no edit; a late call would write to a dead vector.
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        Step();
    }

    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> ended;
};

}  // namespace

TEST_F(InputFieldTest, TypingGoesToTheFieldOnlyOnceItIsTapped) {
    EventSystem::SendTextInput("abc");
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(EventSystem::WantsTextInput());
    Tap(CenterOf(field->gameObject()));
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(EventSystem::WantsTextInput());
    EventSystem::SendTextInput("Ana");
    EventSystem::SendTextInput(" ");
    EventSystem::SendTextInput("ไทย");
    // Seven code points in 13 bytes, so a limit of 8 counted in bytes would cut this short.
    EXPECT_EQ(field->text(), "Ana ไทย");
    EXPECT_EQ(shown->text(), "Ana ไทย");
    EXPECT_FALSE(hint->enabled());
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndBackspaceRemovesWholeOnes) {
    field->ActivateInputField();
    // Ten letters of three bytes each: the last two are refused, and one backspace must take off
    // three bytes to leave seven whole letters.
    EventSystem::SendTextInput("กขคงจฉชซฌญ");
    EXPECT_EQ(Utf8::CodePointCount(field->text()), 8u);
    EventSystem::SendKey(InputField::Key::Backspace);
    EXPECT_EQ(field->text(), "กขคงจฉช");
    // Seven letters are left, so the last three presses meet an empty field and must do nothing.
    for (int i = 0; i < 10; ++i)
        EventSystem::SendKey(InputField::Key::Backspace);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());
}

TEST_F(InputFieldTest, ControlCharactersAndLineBreaksAreDropped) {
    field->ActivateInputField();
    EventSystem::SendTextInput("a\nb\tc\x7f");
    EXPECT_EQ(field->text(), "abc");
    // A damaged byte shows as a replacement character rather than breaking the text.
    EventSystem::SendTextInput("\xff");
    EXPECT_EQ(field->text(), "abc\xEF\xBF\xBD");
}

TEST_F(InputFieldTest, EnterOrATapElsewhereEndsTheEdit) {
    Tap(CenterOf(field->gameObject()));
    EventSystem::SendTextInput("Bo");
    EventSystem::SendKey(InputField::Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Bo"}));
    EventSystem::SendTextInput("x");
    EXPECT_EQ(field->text(), "Bo");

    Tap(CenterOf(field->gameObject()));
    // The field covers x 120 to 420 and y 450 to 510 on screen, so this point misses it. The edit
    // counts as ended although nothing was typed.
    Tap({10, 10});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
}

// An edit ends when its screen closes in play; taking the whole engine down ends none, since whatever
// a listener reaches may already be gone.
TEST(InputFieldEndOfEdit, FiresWhenItsScreenClosesButNotWhenTheEngineGoesDown) {
    struct Case {
        const char* name;
        bool engineGoesDown;
        int endsExpected;
    };
    const Case cases[] = {{"screen destroyed in play", false, 1}, {"engine taken down", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shared with the listener so that the count can still be read after the engine and the
        // field are gone.
        auto ends = std::make_shared<int>(0);
        {
            Engine engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/widgets"});
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            GameObject* object = GameObject::Create("Name", canvas->transform());
            object->AddComponent<RectTransform>();
            InputField* field = object->AddComponent<InputField>();
            field->onEndEdit.AddListener([ends](const std::string&) { ++*ends; });
            engine.Step(1.0f / 60.0f);
            field->ActivateInputField();
            ASSERT_TRUE(field->isFocused());
            if (!c.engineGoesDown) {
                // The engine still goes down after this, so exactly one call also shows that
                // teardown adds no second one.
                Object::Destroy(canvas);
                engine.Step(1.0f / 60.0f);
            }
        }
        EXPECT_EQ(*ends, c.endsExpected);
    }
}
