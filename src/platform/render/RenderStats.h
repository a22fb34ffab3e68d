#pragma once

#include <cstddef>

// What the renderer did in its last frame; the run summary reports drawCalls.
struct RenderStats {
    int drawCalls = 0;  // every glDraw* call of the frame: shadow, board and widget passes
    int shadowDrawCalls = 0;
    int boardDrawCalls = 0;
    int widgetDrawCalls = 0;
    int batches = 0;
    std::size_t instances = 0;
    std::size_t triangles = 0;
    // Graphics memory held by the renderer's textures and buffers (a software rasteriser keeps it in
    // the process's own memory).
    std::size_t gpuBytes = 0;
    // Why the widget pass needed more than one draw: a run wanted more sprite pages than a draw binds,
    // or another glyph page.
    int widgetSpritePageBreaks = 0;
    int widgetGlyphPageBreaks = 0;
};
