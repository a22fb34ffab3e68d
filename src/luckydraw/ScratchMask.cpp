/*
 * Keeps the coating of a scratch card as a picture in memory, and rubs it off by zeroing pixels.
 * Strokes arrive as pixel positions, go through ClearDisc to TryScratchPixel, and end in
 * AfterStroke, which reports the change and decides on the reveal. A pixel's alpha doubles as its
 * state: zero means cleared. Reset has to run first, as it sets the size and the picture the
 * strokes work on.
 */
#include "luckydraw/ScratchMask.h"

#include <cmath>

#include "luckydraw/ScratchCard.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WritableTexture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace {

constexpr std::uint32_t kOpaqueBlack = 0x000000FFu;

}  // namespace

void ScratchMask::Read(const ComponentData& data) {
    card = data.GetRef<ScratchCard>("card");
    scratchRadius = data.GetInt("scratchRadius", scratchRadius);
    coverSprite = data.GetString("coverSprite", coverSprite);
}

void ScratchMask::Awake() {
    Reset();
}

void ScratchMask::Reset() {
    const RectTransform* rect = GetComponent<RectTransform>();
    const Rect area = rect ? rect->rect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Sizes are cut to whole pixels, 200.7 becoming 200, and held at one or more so that a
    // collapsed layout still gives a picture.
    width = std::max(1, static_cast<int>(area.width));
    height = std::max(1, static_cast<int>(area.height));
    maskTexture = WritableTexture::Create("scratch_mask", width, height, kOpaqueBlack);
    // The layer looks like a silver scratch-off coating; every pixel starts opaque either way.
    if (!coverSprite.empty()) {
        if (std::optional<RgbaImage> cover = TextureCache::LoadSprite(coverSprite)) {
            // Alpha is the fourth byte of a pixel, at 3, 7, 11 and so on. A transparent pixel
            // would count as already cleared and never reach scratchedPixels, putting the reveal
            // further off.
            for (std::size_t i = 3; i < cover->pixels.size(); i += 4)
                cover->pixels[i] = 255;
            maskTexture->FillFrom(*cover);
        }
    }
    scratchedPixels = 0;
    if (Image* image = GetComponent<Image>()) {
        image->SetSprite(maskTexture->name());
        image->color = Color::White();
    }
}

// With a rect at x -100, y -50, sized 200 by 100, the local point (-100, 50) becomes pixel (0, 0)
// and (0, 0) becomes (100, 50). The result is not clamped; TryScratchPixel refuses positions
// outside.
Vector2 ScratchMask::LocalToPixel(Vector2 local) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    const Rect area = rect ? rect->rect() : Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    // rect() is in the widget's own space (y up); the picture's rows run from the top.
    return {local.x - area.x, area.y + area.height - local.y};
}

bool ScratchMask::TryScratchPixel(int posX, int posY) {
    if (!maskTexture || posX < 0 || posY < 0 || posX >= width || posY >= height) return false;
    std::uint8_t* pixel = maskTexture->Pixel(posX, posY);
    // Overlapping discs meet the same pixel again; refusing it here counts it once.
    if (pixel[3] == 0) return false;
    pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
    ++scratchedPixels;
    return true;
}

void ScratchMask::ClearDisc(int xCenter, int yCenter, bool& changed) {
    const int r = scratchRadius;
    // Rows that cannot touch the layer are skipped whole.
    if (xCenter + r < 0 || yCenter + r < 0 || xCenter - r >= width || yCenter - r >= height) return;
    // Walks the disc column by column, with h the half height rounded up. For radius 10, column 6
    // gives h = 8, so 17 pixels, and column 10 gives a single pixel.
    for (int i = -r; i <= r; ++i) {
        const int h = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(r * r - i * i))));
        for (int j = -h; j <= h; ++j)
            changed |= TryScratchPixel(xCenter + i, yCenter + j);
    }
}

void ScratchMask::Scratch(int xCenter, int yCenter, int) {
    bool changed = false;
    ClearDisc(xCenter, yCenter, changed);
    AfterStroke(changed);
}

// The whole list counts as one stroke: OnScratch and the reveal check run once, after the last
// disc.
void ScratchMask::ScratchList(const std::vector<Vector2>& pointList) {
    bool changed = false;
    for (Vector2 point : pointList)
        ClearDisc(static_cast<int>(point.x), static_cast<int>(point.y), changed);
    AfterStroke(changed);
}

float ScratchMask::ScratchedShare() const {
    return static_cast<float>(scratchedPixels) / static_cast<float>(std::max(1, width * height));
}

void ScratchMask::AfterStroke(bool changed) {
    if (!changed) return;
    if (OnScratch) OnScratch();
    if (maskTexture) maskTexture->MarkChanged();
    // The comparison is strict: on a 100 by 100 layer 7500 cleared pixels are not enough, 7501
    // are.
    if (ScratchedShare() > kRevealShare) {
        if (ScratchCard* owner = card.Get()) owner->ShowRewards();
    }
}
