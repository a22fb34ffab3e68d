#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/AtlasPacker.h"
#include "platform/render/GlTexture.h"
#include "platform/render/UiAtlasLookup.h"

class WritableTexture;

// The widget pass's pictures: sprites packed onto shared RGBA pages as they are first drawn
// (premultiplied alpha, edges extruded into the gap so filtering never picks up a neighbour), big
// ones on a page of their own. A shared page starts small and doubles (copied on the graphics side)
// up to kPageSize as sprites come, so a screen with few pictures holds little memory. Page 0 holds
// a white patch for plain rectangles. A page none of whose sprites was drawn for a while is given
// back (the screen that used it has closed); its sprites load again if they come back. No picture is
// kept on the processor once it is on its page. Pictures the game writes at run time (WritableTexture)
// get a page each and are uploaded again whenever they change. Sprites are drawn for a screen of 1080
// pixels across; on a smaller one each is kept halved as often as the screen shows it smaller, a
// quarter of the memory a step, unless some draw shows it larger than that.
class SpriteAtlas {
public:
    static constexpr int kFirstPageSize = 512;
    static constexpr int kPageSize = 1024;
    static constexpr int kPadding = 4;
    // Larger sprites get their own page.
    static constexpr int kLargestPacked = 384;
    // About ten seconds at 60 frames a second.
    static constexpr std::int64_t kIdleFrames = 600;
    static constexpr int kMostHalvings = 2;
    // Sprites thinner than this are kept whole, so a thin rule never vanishes.
    static constexpr int kThinnestHalved = 8;

    SpriteAtlas();

    UiAtlasRegion White() const { return mWhite; }
    // The white patch (reported once) for a sprite that cannot be loaded.
    UiAtlasRegion Find(const std::string& name);
    // The sprite kept at no less than `shown` of its own size; loaded again sharper when it is kept
    // smaller, and kept so from then on.
    UiAtlasRegion FindSharper(const std::string& name, float shown);
    const GlTexture& page(int index) const { return *mPages[static_cast<std::size_t>(index)].texture; }
    int pageCount() const { return static_cast<int>(mPages.size()); }
    // Pages holding a texture now.
    int livePages() const;
    std::size_t gpuBytes() const;
    // Screen pixels per widget unit; a change of the halvings it allows empties the atlas, and every
    // sprite loads again at its new size as it is next drawn.
    void SetScreenScale(float pixelsPerUnit);
    int halvings() const { return mHalvings; }
    // Starts a frame: gives back pages left idle too long.
    void BeginFrame();
    // Rebuilds the mipmaps of pages that changed; once per frame before drawing.
    void Refresh();
    // True once after a page grew: regions handed out before it (in this frame's vertices) are stale
    // and must be looked up again.
    bool TakeGrown() { return std::exchange(mGrown, false); }

private:
    struct Page {
        std::unique_ptr<GlTexture> texture;
        std::unique_ptr<AtlasPacker> packer;  // none for a page of one big sprite
        bool changed = false;
        std::int64_t lastUsed = 0;
    };

    UiAtlasRegion Pack(const RgbaImage& image);
    // How often the sprite may be halved: the screen's halvings, fewer for a sprite shown larger.
    int HalvingsFor(const std::string& name) const;
    // Doubles the open page; false when it is at its largest.
    bool GrowOpenPage();
    // A free slot or a new one at the end.
    int AddPage(Page page);

    // A picture the game writes at run time: a page of its own, uploaded again when it changes.
    struct Writable {
        int page = -1;
        std::uint64_t revision = 0;
    };
    UiAtlasRegion FindWritable(const std::string& name, const WritableTexture& texture);

    std::vector<Page> mPages;
    std::unordered_map<std::string, UiAtlasRegion> mSprites;
    std::unordered_map<std::string, Writable> mWritables;
    // Sprites some draw shows larger than the screen's halvings keep them: their most halvings.
    std::unordered_map<std::string, int> mMostHalvings;
    UiAtlasRegion mWhite;
    int mOpenPage = -1;  // the shared page new sprites go to
    int mHalvings = 0;
    std::int64_t mFrame = 0;
    bool mGrown = false;
};
