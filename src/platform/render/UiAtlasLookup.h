#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/widgets/Rect.h"

// Where a sprite or a glyph lives on the widget pass's texture pages (uv in 0..1 of the page, v down).
struct UiAtlasRegion {
    int page = 0;
    Rect uv;
    // The sprite's own size in pixels (0 for the white patch) and the share of it kept on its page
    // (one half when it is kept halved).
    int width = 0;
    int height = 0;
    float kept = 1.0f;
};

struct UiGlyphRegion {
    int page = 0;
    Rect uv;
    // The bitmap's place from the pen, in pixels at its raster size (top is above the baseline).
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The widget batcher's view of the atlases: the GL pass answers from its texture pages, tests from a
// table.
class UiAtlasLookup {
public:
    virtual ~UiAtlasLookup() = default;
    // A plain white patch, for pictures without a sprite.
    virtual UiAtlasRegion White() = 0;
    // The white patch too when the sprite cannot be loaded.
    virtual UiAtlasRegion Sprite(const std::string& name) = 0;
    // The sprite kept at no less than `shown` of its own size (screen pixels per sprite pixel): a draw
    // that shows it larger than it is kept gets it again, sharper.
    virtual UiAtlasRegion SharperSprite(const std::string& name, float shown) {
        (void)shown;
        return Sprite(name);
    }
    // nullopt when the glyph has nothing to draw.
    virtual std::optional<UiGlyphRegion> Glyph(int fontId, std::uint32_t glyphIndex, int pixelSize) = 0;
};
