#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class ComponentData;
class GameObjContainer;
class GameObject;

// The language choice: one row per language (its name, and its English name below when that differs),
// the current one marked and on top. Choosing another switches every text of the game at once.
class LanguagePanel : public Behaviour {
public:
    // Refreshes when the HUD shows it ("UpdateUI" message).
    LanguagePanel();

    // Scene settings: "closeBtn", "gridTrans" (the six rows in language order, each a GameObjContainer
    // with the mark at 0 and three texts at 1..3, and a Button), "startLanguageKey" (the text key of the
    // first language's name; each language has two keys: its name and its name in English).
    void Read(const ComponentData& data) override;
    // Wires the close button and the rows.
    void Awake() override;

    void UpdateUI();
    void OnSelItem(int index);

    Handle<Button> closeBtn;
    Handle<GameObject> gridTrans;
    std::vector<Handle<GameObjContainer>> itemObjList;
    int startLanguageKey = 0;

private:
    bool mWired = false;
};
