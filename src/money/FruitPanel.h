#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class ComponentData;
class GameObject;
class ScrollRect;

// The fruit collection: a grid of the 36 fruits, collected ones in full colour with a tick, the others
// greyed; money users get the exchange button below it that leads towards the fruit goal's prize.
class FruitPanel : public Behaviour {
public:
    static constexpr int MaxFruitAmount = 36;

    // Scene settings: "fruitSprite" (36 sprite names, fruit 1 first), "cloneObj" (cell template with a
    // GameObjContainer: 0 the picture, 1 the collected mark), "closeBtn", "exChangeBtn", "bottomObj",
    // "scrollRect", "bgObj".
    void Read(const ComponentData& data) override;
    void Awake() override;

    // Makes the 36 cells once.
    void RefreshGrid();
    void UpdateUI();
    void OnOpenZorbit();
    void OnClosePanel();

    std::vector<std::string> fruitSprite;
    Handle<GameObject> cloneObj, bottomObj, bgObj;
    Handle<Button> closeBtn, exChangeBtn;
    Handle<ScrollRect> scrollRect;
    std::vector<Handle<GameObject>> fruitItemList;

private:
    bool mWired = false;
};
