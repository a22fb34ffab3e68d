#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/WidgetEvent.h"

class ComponentData;
class Graphic;
class Text;

// A one-line text entry (a redeem code, a player name). A tap focuses it; the windowed driver forwards
// the platform's text input (EventSystem::SendTextInput / SendKey) to the focused field. Control
// characters and line breaks are dropped, characterLimit caps the length in characters, Backspace removes
// the last character, Enter or a tap elsewhere ends the edit. Its text shows in textComponent; the
// placeholder shows while it is empty.
class InputField : public Selectable {
public:
    enum class Key { Backspace, Enter };

    // Scene settings: those of Selectable, "textComponent", "placeholder", "characterLimit", "text".
    void Read(const ComponentData& data) override;
    void Start() override;
    void OnDisable() override;

    const std::string& text() const { return mText; }
    // Sets the text (cut to the limit) and tells onValueChanged when it changed.
    void SetText(std::string_view value);

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    // Characters (code points); 0 for no limit.
    int characterLimit = 0;
    WidgetEvent<const std::string&> onValueChanged;
    WidgetEvent<const std::string&> onEndEdit;

    bool isFocused() const { return mFocused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnTextInput(std::string_view utf8);
    void OnKey(Key key);
    // Called by the event system when the focus comes or goes.
    void OnFocusChanged(bool focused);

    void OnPointerClick(const PointerEventData& data) override;

private:
    void Show();

    std::string mText;
    bool mFocused = false;
};
