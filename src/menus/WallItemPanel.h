#pragma once

#include "menus/ItemPanel.h"

// The wall item's panel: a use raises the side walls for 50 seconds. A won wall piece raises them too
// (or keeps them up 50 s longer) without spending a use.
class WallItemPanel : public ItemPanel {
public:
    WallItemPanel();

    // A wall piece was won on the board.
    static void AddUseItem();

protected:
    void ApplyItem() override;
    std::string BuyEvent() const override { return "push_wall_buy"; }
    std::string GetEvent() const override { return "push_wall_get"; }
    std::string PanelName() const override { return "wallItemPanel"; }
};
