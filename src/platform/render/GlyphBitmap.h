#pragma once

#include <cstdint>
#include <vector>

// A rasterised glyph: coverage rows from the top, and where the bitmap sits from the pen (left is
// right of the pen, top is above the baseline), in pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;  // width * height
};
