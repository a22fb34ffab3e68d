/*
 * Turns the widget draw list into one vertex array, one index array and a run of batches. Items
 * are taken in list order: each looks up its region, has Use find a batch for its texture page,
 * adds its vertices and passes them to EndShape, which drops, keeps or cuts them and indexes what
 * is left. Scissors are applied to the geometry here, so a change of scissor does not split a
 * batch. Shapes join the last batch or a new one, which keeps the drawing order.
 */
#include "platform/render/UiBatcher.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/widgets/WidgetDrawList.h"

namespace {

// A halved sprite shown a little larger than it is kept looks the same.
constexpr float kMagnificationSlack = 1.1f;

// Screen pixels per sprite pixel along the picture's edges, the largest: how sharp its sprite must be.
float ShownScale(const WidgetDrawList& list, const WidgetDrawItem& item, const UiAtlasRegion& region) {
    // An edge spanning 100 sprite pixels and 60 screen pixels gives 0.6. The result stays 0 when
    // every edge is too short, and the caller then keeps the region it has.
    float most = 0.0f;
    const std::size_t first = item.firstVertex;
    for (std::size_t i = 0; i < item.vertexCount; ++i) {
        const WidgetVertex& a = list.vertices[first + i];
        const WidgetVertex& b = list.vertices[first + (i + 1) % item.vertexCount];
        const float du = (b.uv.x - a.uv.x) * static_cast<float>(region.width);
        const float dv = (b.uv.y - a.uv.y) * static_cast<float>(region.height);
        const float texels = std::sqrt(du * du + dv * dv);
        // Edges across less than a sprite pixel say nothing reliable.
        if (texels < 1.0f) continue;
        const float dx = b.position.x - a.position.x;
        const float dy = b.position.y - a.position.y;
        most = std::max(most, std::sqrt(dx * dx + dy * dy) / texels);
    }
    return most;
}

// Clamping first keeps the cast in range, and adding 0.5 rounds, so 0.5 becomes 128.
std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::array<std::uint8_t, 4> Pack(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Copying a carries over the colour, glyph flag and slot, which are the same at all corners of a
// shape, so just position and uv are mixed.
UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    UiVertex v = a;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    return v;
}

// Keeps the part of a convex polygon on the inner side of one scissor edge. Position and uv are
// linear across a flat picture, so cutting them along the edge is exact.
template <class Inside, class Crossing>
void ClipEdge(const std::vector<UiVertex>& in, std::vector<UiVertex>& out, Inside inside, Crossing crossing) {
    // A point on the edge counts as inside. A crossing is worked out where one end is inside and
    // the other is not, so the ends differ along that axis and the division is not by zero. The
    // two vectors must be different ones.
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const UiVertex& a = in[i];
        const UiVertex& b = in[(i + 1) % in.size()];
        const bool aIn = inside(a), bIn = inside(b);
        if (aIn) out.push_back(a);
        if (aIn != bIn) out.push_back(Between(a, b, crossing(a, b)));
    }
}

// The polygon cut to the rectangle; fewer than three vertices when nothing of it is inside.
void ClipToRect(std::vector<UiVertex>& polygon, std::vector<UiVertex>& scratch, const Rect& r) {
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // The four cuts pass the shape back and forth and end in polygon. With the left edge at 0, a
    // side from x = -10 to 30 crosses it at t = 10 / 40 = 0.25.
    ClipEdge(
        polygon, scratch, [x0](const UiVertex& v) { return v.x >= x0; },
        [x0](const UiVertex& a, const UiVertex& b) { return (x0 - a.x) / (b.x - a.x); });
    ClipEdge(
        scratch, polygon, [x1](const UiVertex& v) { return v.x <= x1; },
        [x1](const UiVertex& a, const UiVertex& b) { return (x1 - a.x) / (b.x - a.x); });
    ClipEdge(
        polygon, scratch, [y0](const UiVertex& v) { return v.y >= y0; },
        [y0](const UiVertex& a, const UiVertex& b) { return (y0 - a.y) / (b.y - a.y); });
    ClipEdge(
        scratch, polygon, [y1](const UiVertex& v) { return v.y <= y1; },
        [y1](const UiVertex& a, const UiVertex& b) { return (y1 - a.y) / (b.y - a.y); });
}

bool EmptyClip(const WidgetDrawItem& item) {
    return item.clipped && (item.scissor.width <= 0.0f || item.scissor.height <= 0.0f);
}

}  // namespace

// Asking for -1 finds a free slot, as Use does when no slot holds the page yet.
int UiBatch::SlotOf(int spritePage) const {
    for (int slot = 0; slot < kSpriteSlots; ++slot) {
        if (spritePages[static_cast<std::size_t>(slot)] == spritePage) return slot;
    }
    return -1;
}

void UiBatcher::Build(const WidgetDrawList& list, UiAtlasLookup& atlas) {
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
    mBreaks = {};
    for (const WidgetDrawItem& item : list.items) {
        if (item.kind == WidgetDrawItem::Kind::Quad) {
            AddPicture(list, item, atlas);
        } else {
            AddText(list, item, atlas);
        }
    }
}

int UiBatcher::Use(int spritePage, int glyphPage) {
    if (!mBatches.empty()) {
        UiBatch& open = mBatches.back();
        // A page of -1 means the shape needs none of that kind. Both pages must fit before either
        // is written, so a refusal leaves the open batch unchanged.
        const bool glyphFits = glyphPage < 0 || open.glyphPage < 0 || open.glyphPage == glyphPage;
        int slot = spritePage < 0 ? 0 : open.SlotOf(spritePage);
        if (slot < 0) slot = open.SlotOf(-1);
        if (glyphFits && slot >= 0) {
            if (spritePage >= 0) open.spritePages[static_cast<std::size_t>(slot)] = spritePage;
            if (glyphPage >= 0) open.glyphPage = glyphPage;
            return slot;
        }
        if (!glyphFits)
            ++mBreaks.glyphPage;
        else
            ++mBreaks.spritePages;
    }
    // Indices are appended in batch order, so each batch is one unbroken range. Clipping comes
    // after this call, so a batch may gain no indices.
    UiBatch& batch = mBatches.emplace_back();
    batch.spritePages[0] = spritePage;
    batch.glyphPage = glyphPage;
    batch.firstIndex = mIndices.size();
    return 0;
}

// Four vertices give triangles 0 1 2 and 0 2 3, six indices. The count must be at least 3, since
// count - 2 is unsigned and would wrap, and Use must have opened a batch before.
void UiBatcher::IndexFan(std::size_t first, std::size_t count) {
    const auto base = static_cast<std::uint32_t>(first);
    for (std::uint32_t i = 1; i + 1 < count; ++i)
        mIndices.insert(mIndices.end(), {base, base + i, base + i + 1});
    mBatches.back().indexCount += (count - 2) * 3;
}

void UiBatcher::EndShape(std::size_t first, bool clipped, const Rect& scissor) {
    const std::size_t count = mVertices.size() - first;
    if (count < 3) {
        mVertices.resize(first);
        return;
    }
    if (clipped) {
        // The bounding box settles shapes wholly in or out, and one that just touches the scissor
        // from outside counts as out. A box may overlap where its shape does not; CutShape then
        // adds nothing.
        float x0 = mVertices[first].x, x1 = x0, y0 = mVertices[first].y, y1 = y0;
        for (std::size_t i = first + 1; i < mVertices.size(); ++i) {
            x0 = std::min(x0, mVertices[i].x);
            x1 = std::max(x1, mVertices[i].x);
            y0 = std::min(y0, mVertices[i].y);
            y1 = std::max(y1, mVertices[i].y);
        }
        const bool inside =
            x0 >= scissor.x && x1 <= scissor.xMax() && y0 >= scissor.y && y1 <= scissor.yMax();
        const bool outside =
            x1 <= scissor.x || x0 >= scissor.xMax() || y1 <= scissor.y || y0 >= scissor.yMax();
        if (outside) {
            mVertices.resize(first);
            return;
        }
        if (!inside) {
            CutShape(first, scissor);
            return;
        }
    }
    IndexFan(first, count);
}

void UiBatcher::CutShape(std::size_t first, const Rect& scissor) {
    // The shape is copied out first because its cut pieces are written over the same place in
    // mVertices.
    mShape.assign(mVertices.begin() + static_cast<std::ptrdiff_t>(first), mVertices.end());
    mVertices.resize(first);
    // Each triangle on its own: a fan round a centre (a radial fill past half way) need not be convex
    // as a whole.
    for (std::size_t i = 1; i + 1 < mShape.size(); ++i) {
        mClipped.assign({mShape[0], mShape[i], mShape[i + 1]});
        ClipToRect(mClipped, mClipScratch, scissor);
        if (mClipped.size() < 3) continue;
        // Each of the four cuts can add one corner, so a triangle leaves at most 7 vertices, which
        // make 5 triangles.
        const std::size_t start = mVertices.size();
        mVertices.insert(mVertices.end(), mClipped.begin(), mClipped.end());
        IndexFan(start, mClipped.size());
    }
}

void UiBatcher::AddPicture(const WidgetDrawList& list, const WidgetDrawItem& item, UiAtlasLookup& atlas) {
    const std::size_t end = static_cast<std::size_t>(item.firstVertex) + item.vertexCount;
    // Tested before the lookup, so an invisible picture neither loads a sprite nor opens a batch.
    if (item.vertexCount < 3 || end > list.vertices.size() || item.color.a <= 0.0f || EmptyClip(item)) return;
    UiAtlasRegion region = item.sprite.empty() ? atlas.White() : atlas.Sprite(item.sprite);
    // A sprite kept at 0.5 is looked up again once shown passes 0.55. This comes before Use
    // because the sharper copy may lie on another page.
    if (region.kept < 1.0f) {
        const float shown = ShownScale(list, item, region);
        if (shown > region.kept * kMagnificationSlack) region = atlas.SharperSprite(item.sprite, shown);
    }
    const int slot = Use(region.page, -1);
    const std::array<std::uint8_t, 4> rgba = Pack(item.color);
    const std::size_t first = mVertices.size();
    for (std::size_t i = item.firstVertex; i < end; ++i) {
        const WidgetVertex& wv = list.vertices[i];
        UiVertex& v = mVertices.emplace_back();
        v.x = wv.position.x;
        v.y = wv.position.y;
        // The item's uv runs over the sprite and is mapped into its region: 0.5 in a region that
        // starts at 0.25 and is 0.125 wide gives 0.3125.
        v.u = region.uv.x + wv.uv.x * region.uv.width;
        v.v = region.uv.y + wv.uv.y * region.uv.height;
        std::copy(rgba.begin(), rgba.end(), v.rgba);
        v.glyph = 0;
        v.spriteSlot = static_cast<std::uint8_t>(slot);
        v.unused[0] = v.unused[1] = 0;
    }
    EndShape(first, item.clipped, item.scissor);
}

void UiBatcher::AddText(const WidgetDrawList& list, const WidgetDrawItem& item, UiAtlasLookup& atlas) {
    const std::size_t end = static_cast<std::size_t>(item.firstGlyph) + item.glyphCount;
    if (end > list.glyphs.size() || EmptyClip(item)) return;
    for (std::size_t i = item.firstGlyph; i < end; ++i) {
        const WidgetGlyph& g = list.glyphs[i];
        if (g.color.a <= 0.0f) continue;
        const std::optional<UiGlyphRegion> region = atlas.Glyph(g.fontId, g.glyphIndex, g.pixelSize);
        if (!region || region->width <= 0.0f || region->height <= 0.0f) continue;
        // Neighbouring glyphs may lie on different pages, so each one asks for its own; the slot
        // returned is not needed.
        Use(-1, region->page);
        const float x0 = g.position.x + region->left * g.scale;
        // Here y grows downwards, so top is subtracted: a pen at 100 with top 12, height 16 and
        // scale 0.5 gives 94 to 102.
        const float y0 = g.position.y - region->top * g.scale;
        const float x1 = x0 + region->width * g.scale;
        const float y1 = y0 + region->height * g.scale;
        const Rect& uv = region->uv;
        const std::array<std::uint8_t, 4> rgba = Pack(g.color);
        // The corners go round the rectangle in order, as the fan in IndexFan needs to cover it.
        const float corners[4][4] = {{x0, y0, uv.x, uv.y},
                                     {x1, y0, uv.x + uv.width, uv.y},
                                     {x1, y1, uv.x + uv.width, uv.y + uv.height},
                                     {x0, y1, uv.x, uv.y + uv.height}};
        const std::size_t first = mVertices.size();
        for (const auto& c : corners) {
            UiVertex& v = mVertices.emplace_back();
            v.x = c[0];
            v.y = c[1];
            v.u = c[2];
            v.v = c[3];
            std::copy(rgba.begin(), rgba.end(), v.rgba);
            v.glyph = 1;
            v.spriteSlot = 0;
            v.unused[0] = v.unused[1] = 0;
        }
        // Each glyph is a shape of its own, so text half outside the scissor loses its outer
        // glyphs and has just those on the edge cut.
        EndShape(first, item.clipped, item.scissor);
    }
}
