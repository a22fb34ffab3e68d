/*
 * Turns typed text and keys into one cleaned string, and mirrors it into the two linked widgets.
 * Typing, Backspace and code all pass through SetText, which cleans, compares, stores, redraws and
 * then notifies. Focus is shared with the EventSystem: activation asks it for the focus, and
 * mFocused changes only in OnFocusChanged.
 */
#include "platform/widgets/InputField.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/Teardown.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/text/Utf8.h"

namespace {

// The first `limit` characters of value without control characters (no limit when limit <= 0).
std::string Clean(std::string_view value, int limit) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < value.size();) {
        const char32_t cp = Utf8::Next(value, i);
        // Dropped characters don't count towards the limit: with limit 3, "a\nbcd" gives "abc".
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) continue;
        if (limit > 0 && count >= limit) break;
        Utf8::Append(out, cp);
        ++count;
    }
    return out;
}

}  // namespace

void InputField::Read(const ComponentData& data) {
    Selectable::Read(data);
    textComponent = data.GetRef<Text>("textComponent");
    placeholder = data.GetRef<Graphic>("placeholder");
    characterLimit = data.GetInt("characterLimit", characterLimit);
    // Needs characterLimit read first, since the scene's text is cut to it. No event is raised,
    // and Start shows the result.
    mText = Clean(data.GetString("text", mText), characterLimit);
}

void InputField::Start() {
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::SetText(std::string_view value) {
    // value may view mText itself, as Backspace passes it, so the result is built apart before
    // mText is replaced.
    std::string cleaned = Clean(value, characterLimit);
    if (cleaned == mText) return;
    mText = std::move(cleaned);
    Show();
    onValueChanged.Invoke(mText);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (EventSystem* events = EventSystem::Ensure()) events->SetFocus(this);
}

void InputField::DeactivateInputField() {
    if (!mFocused) return;
    EventSystem* events = EventSystem::Find();
    if (events && events->focusedField() == this) {
        events->SetFocus(nullptr);
    } else {
        // The event system no longer holds this field, so the edit is ended here directly.
        OnFocusChanged(false);
    }
}

void InputField::OnFocusChanged(bool focused) {
    // Keeps onEndEdit to one call per edit; mFocused changes before listeners run, so a nested
    // deactivation returns at once.
    if (focused == mFocused) return;
    mFocused = focused;
    // A screen closed in play ends its edit; the engine going down ends none.
    if (!focused && !EngineTearingDown()) onEndEdit.Invoke(mText);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!mFocused || !IsInteractable()) return;
    SetText(mText + std::string(utf8));
}

void InputField::OnKey(Key key) {
    if (!mFocused || !IsInteractable()) return;
    switch (key) {
        case Key::Backspace:
            // Cuts at the start of the last code point, so a multi-byte character goes whole.
            if (!mText.empty())
                SetText(std::string_view(mText).substr(0, Utf8::Previous(mText, mText.size())));
            return;
        case Key::Enter:
            DeactivateInputField();
            return;
    }
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::Show() {
    if (Text* shown = textComponent.Get()) {
        // What the player typed is shown as typed, markup included.
        shown->richText = false;
        shown->SetText(mText);
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(mText.empty());
}
