#pragma once

// The wall item's panel; for now only what a won wall piece does: the wall goes up, or stays up 50 s longer.
class WallItemPanel {
public:
    static void AddUseItem();
};
