/*
 * Forwards the widget pass's two requests, for the draw list and for glyph pictures, to Canvas and
 * the shared FontLibrary, converting the library's bitmap type into the pass's own.
 */
#include "platform/render/CanvasDrawSource.h"

#include <utility>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/FontLibrary.h"
#include "platform/widgets/WidgetDrawList.h"

void CanvasDrawSource::BuildDrawList(WidgetDrawList& out) {
    Canvas::BuildDrawList(out);
}

bool CanvasDrawSource::RasterizeGlyph(int fontId, std::uint32_t glyphIndex, int pixelSize, GlyphBitmap& out) {
    FontLibrary::GlyphBitmap glyph;
    // On failure out is left untouched, so its contents mean something only when this returns
    // true.
    if (!FontLibrary::Shared().RasterizeGlyph(fontId, glyphIndex, pixelSize, glyph)) return false;
    out.width = glyph.width;
    out.height = glyph.height;
    out.left = glyph.left;
    out.top = glyph.top;
    out.coverage = std::move(glyph.pixels);
    return true;
}
