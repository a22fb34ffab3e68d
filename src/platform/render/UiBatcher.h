#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/UiAtlasLookup.h"
#include "platform/widgets/Rect.h"

class WidgetDrawList;
struct WidgetDrawItem;

// One corner as the widget shader reads it (24 bytes): screen position, atlas uv, colour, and 1 for
// glyph coverage or 0 for sprite colour.
struct UiVertex {
    float x, y;
    float u, v;
    std::uint8_t rgba[4];
    float glyph;
};
static_assert(sizeof(UiVertex) == 24, "widget vertex layout is uploaded as is");

// A run of triangles drawn with one pair of textures (a sprite page and a glyph page, -1 for either
// when nothing in it needs one) and one scissor.
struct UiBatch {
    int spritePage = -1;
    int glyphPage = -1;
    std::optional<Rect> scissor;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

// Turns the widgets' draw list into triangles, in order, starting a new batch only when a texture page
// or the scissor changes. Pictures arrive as fans already cut by their fill; glyphs as pen positions.
class UiBatcher {
public:
    void Build(const WidgetDrawList& list, UiAtlasLookup& atlas);

    const std::vector<UiVertex>& vertices() const { return mVertices; }
    const std::vector<std::uint32_t>& indices() const { return mIndices; }
    const std::vector<UiBatch>& batches() const { return mBatches; }

private:
    void AddPicture(const WidgetDrawList& list, const WidgetDrawItem& item, UiAtlasLookup& atlas);
    void AddText(const WidgetDrawList& list, const WidgetDrawItem& item, UiAtlasLookup& atlas);
    // Starts a new batch unless the open one can take these textures and scissor.
    void Use(int spritePage, int glyphPage, const std::optional<Rect>& scissor);
    // Adds a convex fan (vertex 0 first) to the open batch.
    void AddFan(std::size_t count);

    std::vector<UiVertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<UiBatch> mBatches;
};
