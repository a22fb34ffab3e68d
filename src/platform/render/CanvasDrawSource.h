#pragma once

#include "platform/render/UiDrawSource.h"

// The game's widget trees as the widget pass draws them: every active canvas, in sorting order, with
// glyphs from the shared font library.
class CanvasDrawSource : public UiDrawSource {
public:
    void BuildDrawList(WidgetDrawList& out) override;
    bool RasterizeGlyph(int fontId, std::uint32_t glyphIndex, int pixelSize, GlyphBitmap& out) override;
};
