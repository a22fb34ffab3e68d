/*
 * Turns sprite names into places on texture pages, loading and packing a picture when it is first
 * asked for. Find halves the picture as far as allowed, and Pack uploads it to the open shared
 * page, growing that page or starting another when it is full. Lookups stamp their page with the
 * frame number, and BeginFrame empties pages whose stamp is too old. Refresh has to follow the
 * frame's lookups, since uploads only mark their page as changed.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WritableTexture.h"

namespace {

// The picture with its alpha multiplied in and its edge pixels repeated round it.
RgbaImage Padded(const RgbaImage& image, int padding) {
    RgbaImage out;
    out.width = image.width + 2 * padding;
    out.height = image.height + 2 * padding;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        // Clamping sends each position in the border to the nearest edge pixel. With padding 0 the
        // copy keeps its size and just has its alpha multiplied in.
        const int sy = std::clamp(y - padding, 0, image.height - 1);
        for (int x = 0; x < out.width; ++x) {
            const int sx = std::clamp(x - padding, 0, image.width - 1);
            const std::uint8_t* s = &image.pixels[(static_cast<std::size_t>(sy) * image.width + sx) * 4];
            std::uint8_t* d = &out.pixels[(static_cast<std::size_t>(y) * out.width + x) * 4];
            // Adding 127 rounds to the nearest: 150 at alpha 100 gives 15127 / 255 = 59, where
            // plain division gives 58.
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>((s[c] * s[3] + 127) / 255);
            d[3] = s[3];
        }
    }
    return out;
}

}  // namespace

// There are no pages yet, so this first Pack makes page 0, the one BeginFrame leaves alone.
SpriteAtlas::SpriteAtlas() {
    RgbaImage white{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
    mWhite = Pack(white);
    // Sample the middle of the patch only, never its edge.
    mWhite.uv = {mWhite.uv.x + mWhite.uv.width * 0.5f, mWhite.uv.y + mWhite.uv.height * 0.5f, 0.0f, 0.0f};
}

UiAtlasRegion SpriteAtlas::Find(const std::string& name) {
    if (WritableTexture::IsWritableName(name)) {
        if (const std::shared_ptr<WritableTexture> texture = WritableTexture::Find(name))
            return FindWritable(name, *texture);
        return mWhite;
    }
    auto found = mSprites.find(name);
    if (found != mSprites.end()) {
        mPages[static_cast<std::size_t>(found->second.page)].lastUsed = mFrame;
        return found->second;
    }
    // A failed load stores the white region under the name too, so later lookups neither try the
    // file nor warn again until the atlas is emptied.
    UiAtlasRegion region = mWhite;
    if (std::optional<RgbaImage> image = TextureCache::LoadSprite(name)) {
        const int width = image->width;
        const int height = image->height;
        const int halvings = HalvingsFor(name);
        // Halving needs colours not yet multiplied by alpha, so it comes before Pack. The size is
        // tested before each step: 100 x 12 becomes 50 x 6 and stops there.
        for (int i = 0; i < halvings && std::min(image->width, image->height) >= kThinnestHalved; ++i)
            *image = image->Halved();
        region = Pack(*image);
        region.width = width;
        region.height = height;
        region.kept = static_cast<float>(image->width) / static_cast<float>(std::max(width, 1));
    } else {
        Debug::LogWarning("sprite '" + name + "' is missing; drawn as a plain rectangle");
    }
    mSprites.emplace(name, region);
    mPages[static_cast<std::size_t>(region.page)].lastUsed = mFrame;
    return region;
}

UiAtlasRegion SpriteAtlas::FindSharper(const std::string& name, float shown) {
    const UiAtlasRegion region = Find(name);
    int halvings = HalvingsFor(name);
    if (region.kept >= shown || halvings == 0) return region;
    // Halving n times keeps 1 / 2^n of the size, so halvings drop until that covers shown: from 2,
    // a shown of 0.4 gives 4 * 0.4 = 1.6, then 2 * 0.4 = 0.8, and stops at 1.
    while (halvings > 0 && static_cast<float>(1 << halvings) * shown > 1.0f)
        --halvings;
    // This limit outlives the sprite's page, so a reload after an idle spell comes back sharp at
    // once.
    mMostHalvings[name] = halvings;
    // Its old place stays unused until its page is given back.
    mSprites.erase(name);
    return Find(name);
}

int SpriteAtlas::HalvingsFor(const std::string& name) const {
    const auto found = mMostHalvings.find(name);
    return found == mMostHalvings.end() ? mHalvings : std::min(mHalvings, found->second);
}

UiAtlasRegion SpriteAtlas::FindWritable(const std::string& name, const WritableTexture& texture) {
    Writable& entry = mWritables[name];
    Page* page = entry.page >= 0 ? &mPages[static_cast<std::size_t>(entry.page)] : nullptr;
    // A picture that changed size cannot go over its old page, so it takes a new one, and the old
    // page lies unused until BeginFrame empties it.
    const bool fits = page && page->texture && page->texture->width() == texture.width() &&
                      page->texture->height() == texture.height();
    if (!fits) {
        Page fresh;
        fresh.texture = std::make_unique<GlTexture>(GlTexture::FromImage(Padded(texture.image(), 0), false));
        entry.page = AddPage(std::move(fresh));
        entry.revision = texture.revision();
        // AddPage may have moved the vector's contents, so the pointer is fetched again.
        page = &mPages[static_cast<std::size_t>(entry.page)];
    } else if (entry.revision != texture.revision()) {
        const RgbaImage pixels = Padded(texture.image(), 0);
        page->texture->Upload(0, 0, pixels.width, pixels.height, pixels.pixels.data());
        page->changed = true;
        entry.revision = texture.revision();
    }
    page->lastUsed = mFrame;
    return {entry.page, {0.0f, 0.0f, 1.0f, 1.0f}};
}

int SpriteAtlas::AddPage(Page page) {
    page.lastUsed = mFrame;
    // Emptied slots are filled again and none is removed, so the page indices held in regions stay
    // right.
    for (std::size_t i = 0; i < mPages.size(); ++i) {
        if (!mPages[i].texture) {
            mPages[i] = std::move(page);
            return static_cast<int>(i);
        }
    }
    mPages.push_back(std::move(page));
    return static_cast<int>(mPages.size()) - 1;
}

int SpriteAtlas::livePages() const {
    int live = 0;
    for (const Page& page : mPages)
        live += page.texture ? 1 : 0;
    return live;
}

std::size_t SpriteAtlas::gpuBytes() const {
    std::size_t bytes = 0;
    for (const Page& page : mPages)
        bytes += page.texture ? page.texture->bytes() : 0;
    return bytes;
}

void SpriteAtlas::SetScreenScale(float pixelsPerUnit) {
    // A little slack, so a screen of 540 pixels across counts as exactly half.
    constexpr float kSlack = 1.001f;
    int halvings = 0;
    // Each step asks whether one more halving still leaves enough pixels: a scale of 0.5 passes at
    // 0.5 * 2 = 1 and fails at 0.5 * 4 = 2, so it ends at 1.
    while (halvings < kMostHalvings && pixelsPerUnit * static_cast<float>(2 << halvings) <= kSlack)
        ++halvings;
    if (halvings == mHalvings) return;
    // The assignment below drops every page, region and sharpness limit, so regions handed out
    // earlier are void; the frame count carries on.
    const std::int64_t frame = mFrame;
    *this = SpriteAtlas();
    mFrame = frame;
    mHalvings = halvings;
}

void SpriteAtlas::BeginFrame() {
    ++mFrame;
    // Page 0 keeps the white patch for good.
    for (std::size_t i = 1; i < mPages.size(); ++i) {
        Page& page = mPages[i];
        // One sprite in use keeps its whole page. A page last used in frame 10 goes in frame 610.
        if (!page.texture || mFrame - page.lastUsed < kIdleFrames) continue;
        page = {};
        // An emptied page has no packer, so Pack must not go on using it. The entries below must
        // go too, or their names would show whatever AddPage later puts in this slot.
        if (mOpenPage == static_cast<int>(i)) mOpenPage = -1;
        for (auto it = mWritables.begin(); it != mWritables.end();) {
            if (it->second.page == static_cast<int>(i))
                it = mWritables.erase(it);
            else
                ++it;
        }
        for (auto it = mSprites.begin(); it != mSprites.end();) {
            if (it->second.page == static_cast<int>(i))
                it = mSprites.erase(it);
            else
                ++it;
        }
    }
}

UiAtlasRegion SpriteAtlas::Pack(const RgbaImage& image) {
    if (image.width > kLargestPacked || image.height > kLargestPacked) {
        Page page;
        page.texture = std::make_unique<GlTexture>(GlTexture::FromImage(Padded(image, 0), false));
        return {AddPage(std::move(page)), {0.0f, 0.0f, 1.0f, 1.0f}};
    }
    std::optional<AtlasPacker::Slot> slot;
    // Only the newest shared page has room worth trying; the older ones are nearly full.
    if (mOpenPage >= 0) {
        do {
            slot = mPages[static_cast<std::size_t>(mOpenPage)].packer->Insert(image.width, image.height);
        } while (!slot && GrowOpenPage());
    }
    if (!slot) {
        Page page;
        page.texture = std::make_unique<GlTexture>(GlTexture::Page(kFirstPageSize, GlTexture::Format::Rgba));
        page.packer = std::make_unique<AtlasPacker>(kFirstPageSize, kPadding);
        mOpenPage = AddPage(std::move(page));
        // With its border a packed picture is at most 384 + 2 * 4 = 392 across, below the 512 of a
        // fresh page; the code below counts on getting a slot.
        do {
            slot = mPages[static_cast<std::size_t>(mOpenPage)].packer->Insert(image.width, image.height);
        } while (!slot && GrowOpenPage());
    }
    const int index = mOpenPage;
    Page& page = mPages[static_cast<std::size_t>(index)];
    const RgbaImage padded = Padded(image, kPadding);
    // The slot marks the picture itself, so the upload starts one border before it: a slot at 4, 4
    // for an 8 x 8 picture takes 16 x 16 pixels at 0, 0.
    page.texture->Upload(slot->x - kPadding, slot->y - kPadding, padded.width, padded.height,
                         padded.pixels.data());
    page.changed = true;
    const float size = static_cast<float>(page.packer->size());
    return {index, {slot->x / size, slot->y / size, image.width / size, image.height / size}};
}

bool SpriteAtlas::GrowOpenPage() {
    Page& page = mPages[static_cast<std::size_t>(mOpenPage)];
    const int from = page.packer->size();
    if (from >= kPageSize) return false;
    const int to = std::min(from * 2, kPageSize);
    page.texture = std::make_unique<GlTexture>(page.texture->Grown(to));
    page.packer->Grow(to);
    page.changed = true;
    // Everything on the page keeps its pixels, so its share of the page shrinks.
    const float shrink = static_cast<float>(from) / static_cast<float>(to);
    // A region at 0.25 of a 512 page starts at pixel 128, which is 0.125 of the grown 1024 page.
    const auto rescale = [shrink](UiAtlasRegion& region) {
        region.uv = {region.uv.x * shrink, region.uv.y * shrink, region.uv.width * shrink,
                     region.uv.height * shrink};
    };
    for (auto& [name, region] : mSprites) {
        if (region.page == mOpenPage) rescale(region);
    }
    if (mWhite.page == mOpenPage) rescale(mWhite);
    mGrown = true;
    return true;
}

void SpriteAtlas::Refresh() {
    for (Page& page : mPages) {
        if (!page.changed || !page.texture) continue;
        page.texture->GenerateMipmaps();
        page.changed = false;
    }
}
