#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class ComponentData;

// A text of a scene that shows the word of its key in the current language: filled when it starts and
// again whenever the language changes.
class LanguageText : public Behaviour {
public:
    // Receives the string for whatever draws it (a UI text widget, or a 3D text on the board).
    using TextTarget = std::function<void(const std::string&)>;

    // Every started keyed text; entries of destroyed components are dropped on the next ResetAllText.
    static std::vector<Handle<LanguageText>> textObjList;

    // Scene settings: "key".
    void Read(const ComponentData& data) override;
    // Registers and fills the text; a key of 0 or less is a scene error, logged as "<name> start ERROR".
    void Start() override;

    // content = the key's word, written into uiText, else into text3D, else "<name> has ERROR" is logged.
    void ResetText();
    // Refills every registered text, last registered first.
    static void ResetAllText();

    int key = 0;
    // The last text set.
    std::string content;
    // uiText is wired to the Text widget on this object when it starts, unless set already; the UI text
    // wins when both are there.
    TextTarget uiText;
    TextTarget text3D;
};
