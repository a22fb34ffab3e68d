/*
 * Every text that starts with a positive key adds a handle to itself to one static list, then
 * fetches its word and passes it to a target function. ResetAllText walks that list to fetch the
 * words again. Read must come before Start, which rejects the default key 0.
 */
#include "ui/LanguageText.h"

#include <string>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/Text.h"
#include "ui/LanguageCtrl.h"

std::vector<Handle<LanguageText>> LanguageText::textObjList;

void LanguageText::Read(const ComponentData& data) {
    key = data.GetInt("key", 0);
}

void LanguageText::Start() {
    if (key <= 0) {
        Debug::LogError(name() + " start ERROR");
        return;
    }
    textObjList.emplace_back(this);
    if (!uiText) {
        if (Text* text = GetComponent<Text>()) {
            // The widget is looked up through its handle on each call, so a refill after the
            // widget is gone does nothing.
            uiText = [widget = Handle<Text>(text)](const std::string& content) {
                if (Text* shown = widget.Get()) shown->SetText(content);
            };
        }
    }
    ResetText();
}

void LanguageText::ResetText() {
    content = LanguageCtrl::GetWordByKey(key);
    if (uiText) {
        uiText(content);
    } else if (text3D) {
        text3D(content);
    } else {
        Debug::LogError(name() + " has ERROR");
    }
}

void LanguageText::ResetAllText() {
    std::erase_if(textObjList, [](const Handle<LanguageText>& text) { return !text; });
    // Copied: a text target may start or destroy other keyed texts while it is being filled.
    const std::vector<Handle<LanguageText>> texts = textObjList;
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        if (LanguageText* text = it->Get()) text->ResetText();
    }
}
