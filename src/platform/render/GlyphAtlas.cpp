/*
 * Caches glyph coverage in textures so that a glyph is not rasterised again while its entry lasts.
 * Find answers from the map, or else rasterises through the draw source, packs the bitmap into the
 * newest page, uploads it and remembers the region. Regions name pages by index and hold only
 * until a BeginFrame that empties the atlas.
 */
#include "platform/render/GlyphAtlas.h"

#include "platform/render/GlyphBitmap.h"
#include "platform/render/UiDrawSource.h"

void GlyphAtlas::BeginFrame() {
    // Four pages are kept; a fifth brings the clearing at the next frame's start, not in Find,
    // where regions already handed out would lose their page. The map goes too, since its regions
    // point into those pages.
    if (static_cast<int>(mPages.size()) <= kMostPages) return;
    mPages.clear();
    mGlyphs.clear();
}

std::size_t GlyphAtlas::gpuBytes() const {
    std::size_t bytes = 0;
    for (const Page& page : mPages)
        bytes += page.texture->bytes();
    return bytes;
}

std::optional<UiGlyphRegion> GlyphAtlas::Find(UiDrawSource& source, int fontId, std::uint32_t glyphIndex,
                                              int pixelSize) {
    const Key key{fontId, glyphIndex, pixelSize};
    auto found = mGlyphs.find(key);
    if (found != mGlyphs.end()) return found->second;

    std::optional<UiGlyphRegion> region;
    GlyphBitmap bitmap;
    const bool drawn = source.RasterizeGlyph(fontId, glyphIndex, pixelSize, bitmap);
    // With 1024-pixel pages and 1 pixel of padding a side, a bitmap may be at most 1022 wide or
    // high.
    const bool fits = bitmap.width > 0 && bitmap.height > 0 && bitmap.width + 2 * kPadding <= kPageSize &&
                      bitmap.height + 2 * kPadding <= kPageSize &&
                      bitmap.coverage.size() >= static_cast<std::size_t>(bitmap.width) * bitmap.height;
    if (drawn && fits) {
        std::optional<AtlasPacker::Slot> slot;
        // Only the newest page is tried; gaps in older ones are not searched.
        if (!mPages.empty()) slot = mPages.back().packer->Insert(bitmap.width, bitmap.height);
        if (!slot) {
            Page page;
            page.texture =
                std::make_unique<GlTexture>(GlTexture::Page(kPageSize, GlTexture::Format::Coverage));
            page.packer = std::make_unique<AtlasPacker>(kPageSize, kPadding);
            mPages.push_back(std::move(page));
            slot = mPages.back().packer->Insert(bitmap.width, bitmap.height);
        }
        mPages.back().texture->Upload(slot->x, slot->y, bitmap.width, bitmap.height, bitmap.coverage.data());
        const float size = static_cast<float>(kPageSize);
        UiGlyphRegion r;
        r.page = static_cast<int>(mPages.size()) - 1;
        r.uv = {slot->x / size, slot->y / size, bitmap.width / size, bitmap.height / size};
        r.left = static_cast<float>(bitmap.left);
        r.top = static_cast<float>(bitmap.top);
        r.width = static_cast<float>(bitmap.width);
        r.height = static_cast<float>(bitmap.height);
        region = r;
    }
    // Failures are stored as nullopt too, so the next Find returns at once instead of rasterising
    // again.
    mGlyphs.emplace(key, region);
    return region;
}
