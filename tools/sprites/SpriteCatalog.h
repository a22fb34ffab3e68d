#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ArtContext.h"
#include "Canvas.h"
#include "Rng.h"

// Every sprite the game names: its file name, size, 9-slice border, what it shows and how it is drawn.
struct SpriteSpec {
    using Draw = std::function<void(Canvas&, const ArtContext&, Rng&)>;

    std::string name;   // file name without ".png"
    std::string group;  // the picture list it belongs to
    std::string what;   // one line for the listing
    int width = 128;
    int height = 128;
    std::array<int, 4> border{0, 0, 0, 0};  // left, top, right, bottom; zero when not sliced
    Draw draw;
};

class SpriteCatalog {
public:
    void Add(SpriteSpec spec);
    const std::vector<SpriteSpec>& All() const { return mSpecs; }

private:
    std::vector<SpriteSpec> mSpecs;
};
