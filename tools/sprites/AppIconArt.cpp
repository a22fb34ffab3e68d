/*
 * Composes the icon from the shared drawing helpers and saves one PNG per size. Draw paints back
 * to front in a frame whose unit is half the canvas width, and WriteAll gives it a fresh square
 * canvas for each size.
 */
#include "AppIconArt.h"

#include <cstdio>

#include "CoinArt.h"
#include "Look.h"
#include "Paint.h"
#include "Shape.h"

namespace AppIconArt {

using namespace Shapes;

void Draw(Canvas& c, const ArtContext& ctx) {
    const float s = static_cast<float>(c.Width());
    const Frame f{c.Center(), s * 0.5f};

    // The tile: a rounded square lit from the top, like the game's buttons.
    Look::Sticker tile;
    tile.base = Color::Hex(0x5b2bb0);
    tile.rim = Color::Hex(0x2a0f5e);
    // Sticker sizes are in pixels, so the rim and bevel go through f.L to grow with the icon: the
    // rim is 0.56 px wide at 32 px and 8.96 px at 512.
    tile.rimWidth = f.L(0.035f);
    tile.shadow = 0.0f;
    tile.bevel = f.L(0.06f);
    tile.gloss = 0.3f;
    tile.fill = Paints::Linear(f.P(0, -0.9f), f.P(0, 0.9f), Color::Hex(0x8a4fe8), Color::Hex(0x3a1680));
    Look::DrawSticker(c, c.Eval(Box(f.center, {f.L(0.9f), f.L(0.9f)}, f.L(0.24f))), tile);

    // A warm glow behind the prize, then the stack and the coin dropping onto it.
    Look::Burst(c, f.P(0, -0.05f), f.L(0.78f), Color::Hex(0xffd45a), 12, 0.45f);
    CoinArt::DrawCoinStack(c, ctx, f.Sub(0, 0.28f, 0.5f), 3);
    CoinArt::DrawCoin(c, ctx, f.Sub(0.02f, -0.3f, 0.38f), CoinArt::Gold(), CoinArt::StarEmblem(CoinArt::Gold()),
                      false);
    Look::Sparkle(c, f.P(-0.52f, -0.55f), f.L(0.16f));
    Look::Sparkle(c, f.P(0.56f, -0.1f), f.L(0.11f), 0.85f);
}

bool WriteAll(const std::filesystem::path& dir, const ArtContext& ctx) {
    bool ok = true;
    for (const int size : kSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path folder = dir / "hicolor" / (side + "x" + side) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        Canvas canvas(size, size);
        Draw(canvas, ctx);
        const std::filesystem::path file = folder / "coinpusher.png";
        // A folder that already exists leaves ec clear. A failure is reported and remembered, and
        // the loop goes on so the other sizes are still tried.
        if (ec || !canvas.Resolve().SavePng(file.string())) {
            std::fprintf(stderr, "sprites: cannot write %s\n", file.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace AppIconArt
