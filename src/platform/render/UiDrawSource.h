#pragma once

#include <cstdint>

#include "platform/render/GlyphBitmap.h"

class WidgetDrawList;

// Where the widget pass gets its picture from: the canvases build the frame's draw list, and the fonts
// they shape with rasterise the glyphs (the renderer caches each glyph once).
class UiDrawSource {
public:
    virtual ~UiDrawSource() = default;
    virtual void BuildDrawList(WidgetDrawList& out) = 0;
    // False when the font or glyph is unknown; an empty bitmap is fine (a space).
    virtual bool RasterizeGlyph(int fontId, std::uint32_t glyphIndex, int pixelSize, GlyphBitmap& out) = 0;
};
