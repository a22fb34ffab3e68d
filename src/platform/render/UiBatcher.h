#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/UiAtlasLookup.h"
#include "platform/widgets/Rect.h"

class WidgetDrawList;
struct WidgetDrawItem;

// One corner as the widget shader reads it (24 bytes): screen position, atlas uv, colour, 1 for glyph
// coverage or 0 for sprite colour, and which of its batch's sprite pages a sprite samples.
struct UiVertex {
    float x, y;
    float u, v;
    std::uint8_t rgba[4];
    std::uint8_t glyph;
    std::uint8_t spriteSlot;
    std::uint8_t unused[2];
};
static_assert(sizeof(UiVertex) == 24, "widget vertex layout is uploaded as is");

// A run of triangles drawn with one set of textures: up to kSpriteSlots sprite pages (-1 for an unused
// slot) and one glyph page (-1 when nothing in it needs one).
struct UiBatch {
    static constexpr int kSpriteSlots = 4;

    std::array<int, kSpriteSlots> spritePages{-1, -1, -1, -1};
    int glyphPage = -1;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;

    // The slot holding the page, or -1.
    int SlotOf(int spritePage) const;
};

// Why each batch after the first began, for finding what splits the widget pass.
struct UiBatchBreaks {
    int spritePages = 0;  // a run wanted more sprite pages than a batch binds
    int glyphPage = 0;
};

// Turns the widgets' draw list into triangles, in order, starting a new batch only when the open one
// has no slot left for a sprite page or holds another glyph page. Clipped items are cut to their
// scissor here, so a clip never splits a batch. Pictures arrive as fans already cut by their fill;
// glyphs as pen positions.
class UiBatcher {
public:
    void Build(const WidgetDrawList& list, UiAtlasLookup& atlas);

    const std::vector<UiVertex>& vertices() const { return mVertices; }
    const std::vector<std::uint32_t>& indices() const { return mIndices; }
    const std::vector<UiBatch>& batches() const { return mBatches; }
    const UiBatchBreaks& breaks() const { return mBreaks; }

private:
    void AddPicture(const WidgetDrawList& list, const WidgetDrawItem& item, UiAtlasLookup& atlas);
    void AddText(const WidgetDrawList& list, const WidgetDrawItem& item, UiAtlasLookup& atlas);
    // Makes the open batch take these pages (a new batch when it cannot); the sprite page's slot.
    int Use(int spritePage, int glyphPage);
    // Ends the fan whose vertices run from first to the end (vertex 0 first): indexes it into the
    // open batch, cut to the scissor when clipped and not wholly inside it.
    void EndShape(std::size_t first, bool clipped, const Rect& scissor);
    void CutShape(std::size_t first, const Rect& scissor);
    void IndexFan(std::size_t first, std::size_t count);

    std::vector<UiVertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<UiBatch> mBatches;
    UiBatchBreaks mBreaks;
    // Scratch, kept between items and frames.
    std::vector<UiVertex> mShape;
    std::vector<UiVertex> mClipped;
    std::vector<UiVertex> mClipScratch;
};
