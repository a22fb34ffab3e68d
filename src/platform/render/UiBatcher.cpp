#include "platform/render/UiBatcher.h"

#include <algorithm>
#include <array>

#include "platform/widgets/WidgetDrawList.h"

namespace {

std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::array<std::uint8_t, 4> Pack(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

std::optional<Rect> ScissorOf(const WidgetDrawItem& item) {
    return item.clipped ? std::optional<Rect>(item.scissor) : std::nullopt;
}

}  // namespace

void UiBatcher::Build(const WidgetDrawList& list, UiAtlasLookup& atlas) {
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
    for (const WidgetDrawItem& item : list.items) {
        if (item.kind == WidgetDrawItem::Kind::Quad) {
            AddPicture(list, item, atlas);
        } else {
            AddText(list, item, atlas);
        }
    }
}

void UiBatcher::Use(int spritePage, int glyphPage, const std::optional<Rect>& scissor) {
    if (!mBatches.empty()) {
        UiBatch& open = mBatches.back();
        const bool spriteFits = spritePage < 0 || open.spritePage < 0 || open.spritePage == spritePage;
        const bool glyphFits = glyphPage < 0 || open.glyphPage < 0 || open.glyphPage == glyphPage;
        if (spriteFits && glyphFits && open.scissor == scissor) {
            if (spritePage >= 0) open.spritePage = spritePage;
            if (glyphPage >= 0) open.glyphPage = glyphPage;
            return;
        }
    }
    mBatches.push_back({spritePage, glyphPage, scissor, mIndices.size(), 0});
}

void UiBatcher::AddFan(std::size_t count) {
    const auto first = static_cast<std::uint32_t>(mVertices.size() - count);
    for (std::uint32_t i = 1; i + 1 < count; ++i)
        mIndices.insert(mIndices.end(), {first, first + i, first + i + 1});
    mBatches.back().indexCount += (count - 2) * 3;
}

void UiBatcher::AddPicture(const WidgetDrawList& list, const WidgetDrawItem& item, UiAtlasLookup& atlas) {
    const std::size_t end = static_cast<std::size_t>(item.firstVertex) + item.vertexCount;
    if (item.vertexCount < 3 || end > list.vertices.size() || item.color.a <= 0.0f) return;
    if (item.clipped && (item.scissor.width <= 0.0f || item.scissor.height <= 0.0f)) return;
    const UiAtlasRegion region = item.sprite.empty() ? atlas.White() : atlas.Sprite(item.sprite);
    Use(region.page, -1, ScissorOf(item));
    const std::array<std::uint8_t, 4> rgba = Pack(item.color);
    for (std::size_t i = item.firstVertex; i < end; ++i) {
        const WidgetVertex& wv = list.vertices[i];
        UiVertex& v = mVertices.emplace_back();
        v.x = wv.position.x;
        v.y = wv.position.y;
        v.u = region.uv.x + wv.uv.x * region.uv.width;
        v.v = region.uv.y + wv.uv.y * region.uv.height;
        std::copy(rgba.begin(), rgba.end(), v.rgba);
        v.glyph = 0.0f;
    }
    AddFan(item.vertexCount);
}

void UiBatcher::AddText(const WidgetDrawList& list, const WidgetDrawItem& item, UiAtlasLookup& atlas) {
    const std::size_t end = static_cast<std::size_t>(item.firstGlyph) + item.glyphCount;
    if (end > list.glyphs.size()) return;
    if (item.clipped && (item.scissor.width <= 0.0f || item.scissor.height <= 0.0f)) return;
    for (std::size_t i = item.firstGlyph; i < end; ++i) {
        const WidgetGlyph& g = list.glyphs[i];
        if (g.color.a <= 0.0f) continue;
        const std::optional<UiGlyphRegion> region = atlas.Glyph(g.fontId, g.glyphIndex, g.pixelSize);
        if (!region || region->width <= 0.0f || region->height <= 0.0f) continue;
        Use(-1, region->page, ScissorOf(item));
        const float x0 = g.position.x + region->left * g.scale;
        const float y0 = g.position.y - region->top * g.scale;
        const float x1 = x0 + region->width * g.scale;
        const float y1 = y0 + region->height * g.scale;
        const Rect& uv = region->uv;
        const std::array<std::uint8_t, 4> rgba = Pack(g.color);
        const float corners[4][4] = {{x0, y0, uv.x, uv.y},
                                     {x1, y0, uv.x + uv.width, uv.y},
                                     {x1, y1, uv.x + uv.width, uv.y + uv.height},
                                     {x0, y1, uv.x, uv.y + uv.height}};
        for (const auto& c : corners) {
            UiVertex& v = mVertices.emplace_back();
            v.x = c[0];
            v.y = c[1];
            v.u = c[2];
            v.v = c[3];
            std::copy(rgba.begin(), rgba.end(), v.rgba);
            v.glyph = 1.0f;
        }
        AddFan(4);
    }
}
