#pragma once

// The shake item's panel; for now only what a won shake piece does: a big piece drops and the board shakes.
class ShakeItemPanel {
public:
    static void AddUseItem();
};
