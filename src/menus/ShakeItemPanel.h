#pragma once

#include "menus/ItemPanel.h"

// The shake item's panel: a use drops one big piece and shakes the whole board; the next use can come
// 20 seconds later. A won shake piece shakes at once without spending a use.
class ShakeItemPanel : public ItemPanel {
public:
    ShakeItemPanel();

    // A shake piece was won on the board.
    static void AddUseItem();

protected:
    void ApplyItem() override;
    std::string BuyEvent() const override { return "push_shake_buy"; }
    std::string GetEvent() const override { return "push_shake_get"; }
    std::string PanelName() const override { return "shakeItemPanel"; }
};
