#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/widgets/ImageFill.h"
#include "platform/widgets/Rect.h"

class Graphic;

// A corner of a drawn shape: screen pixels (origin top left, y down) and sprite coordinates (0, 0 is
// the sprite's top-left pixel, 1, 1 its bottom-right).
struct WidgetVertex {
    Vector2 position;
    Vector2 uv;
};

// One glyph to draw: rasterise glyphIndex of font fontId at pixelSize (FontLibrary::RasterizeGlyph),
// then draw the bitmap scaled by scale with its origin (pen position on the baseline) at position.
struct WidgetGlyph {
    int fontId = 0;
    std::uint32_t glyphIndex = 0;
    int pixelSize = 0;
    float scale = 1.0f;
    Vector2 position;
    Color color;
};

// One thing to draw, in order. A picture (Kind::Quad) is a triangle fan of vertexCount vertices from
// firstVertex (vertex 0 is the fan's centre or first corner; fills are already cut), with its colour and
// sprite; rect and rotation describe the whole unfilled picture for simple renderers. A text
// (Kind::Text) is glyphCount glyphs from firstGlyph. When clipped, nothing outside scissor (screen
// pixels) may show.
struct WidgetDrawItem {
    enum class Kind { Quad, Text };

    Kind kind = Kind::Quad;
    // Empty: a plain colour.
    std::string sprite;
    Color color;
    // Screen pixels before rotation, centred where the drawn picture is centred.
    Rect rect;
    // Degrees, counter-clockwise as seen on the screen, about rect's centre.
    float rotation = 0.0f;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    ImageFill::Method fillMethod = ImageFill::Method::None;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstGlyph = 0;
    std::uint32_t glyphCount = 0;
    bool clipped = false;
    Rect scissor;
    // The widget that made the item; valid until the tree changes (for tests and tools).
    const Graphic* source = nullptr;
};

// The frame's widgets as plain data for the renderer: items back to front, with the vertices and glyphs
// they refer to.
class WidgetDrawList {
public:
    std::vector<WidgetDrawItem> items;
    std::vector<WidgetVertex> vertices;
    std::vector<WidgetGlyph> glyphs;

    // Empties the list and keeps its buffers for the next frame.
    void Clear() {
        items.clear();
        vertices.clear();
        glyphs.clear();
    }
};
