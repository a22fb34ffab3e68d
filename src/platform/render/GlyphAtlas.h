#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/AtlasPacker.h"
#include "platform/render/GlTexture.h"
#include "platform/render/UiAtlasLookup.h"

class UiDrawSource;

// Glyph coverage on single-channel pages, rasterised on first use by font, glyph and pixel size
// through the draw source (which owns the fonts), then kept. Should the pages pass a cap (many sizes
// over a long session), they are emptied between frames and fill again with what is on screen.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kPadding = 1;
    static constexpr int kMostPages = 4;

    // Starts a frame: empties the pages when there are too many.
    void BeginFrame();

    // nullopt for a glyph with nothing to draw or that the source cannot rasterise.
    std::optional<UiGlyphRegion> Find(UiDrawSource& source, int fontId, std::uint32_t glyphIndex,
                                      int pixelSize);
    const GlTexture& page(int index) const { return *mPages[static_cast<std::size_t>(index)].texture; }
    int pageCount() const { return static_cast<int>(mPages.size()); }
    std::size_t gpuBytes() const;

private:
    struct Key {
        int fontId;
        std::uint32_t glyphIndex;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return (static_cast<std::size_t>(k.fontId) * 73856093u) ^
                   (static_cast<std::size_t>(k.glyphIndex) * 19349663u) ^
                   (static_cast<std::size_t>(k.pixelSize) * 83492791u);
        }
    };
    struct Page {
        std::unique_ptr<GlTexture> texture;
        std::unique_ptr<AtlasPacker> packer;
    };

    std::vector<Page> mPages;
    std::unordered_map<Key, std::optional<UiGlyphRegion>, KeyHash> mGlyphs;
};
