/*
 * Registers word banners, one picture per row of the table and language, and draws them on
 * request. Register stores a small drawing function with each entry; when that runs, DrawBanner
 * looks up the words, Words lays them out on one or two lines, and the evaluated shape is measured
 * to size the rim and place the sparkles. The table lives as long as the program, which the stored
 * functions rely on.
 */
#include "BannerArt.h"

#include <algorithm>
#include <string>

#include "Look.h"
#include "Shape.h"
#include "SpriteCatalog.h"

namespace BannerArt {

namespace {

// The name goes into the catalog entry and the colors into the title: top and bottom for the
// letters, rim for their border. A row with sparkles set gets two of them at opposite corners of
// the words.
struct Banner {
    const char* name;
    int key;  // language table key of the words
    Color top, bottom, rim;
    bool sparkles;
};

const Banner kBanners[] = {
    {"jackpot", 2070, Color::Hex(0xfff6a0), Color::Hex(0xffa81a), Color::Hex(0x8a1a00), true},
    {"big_win", 2071, Color::Hex(0xfff0a0), Color::Hex(0xff7a1a), Color::Hex(0x4a0a7a), true},
    {"super_shake", 2068, Color::Hex(0xfffbc0), Color::Hex(0xffc21a), Color::Hex(0x0a2a8a), true},
    {"super_prize", 2078, Color::Hex(0xfff6a0), Color::Hex(0xffb21a), Color::Hex(0x7a0a4a), true},
    {"level_up", 2024, Color::Hex(0xe8fbff), Color::Hex(0x3ab0ff), Color::Hex(0x0a2a6a), true},
    {"congratulations", 2020, Color::Hex(0xffe0f4), Color::Hex(0xff4ab0), Color::Hex(0x4a0a5a), true},
    {"you_won", 2021, Color::Hex(0xfff6a0), Color::Hex(0xffb21a), Color::Hex(0x6a2a00), true},
    {"you_got_a_prize", 2123, Color::Hex(0xfff6a0), Color::Hex(0xffb21a), Color::Hex(0x6a2a00), true},
    {"new_theme", 2083, Color::Hex(0xe8ffd8), Color::Hex(0x5ad84a), Color::Hex(0x0a4a14), true},
    {"new_fruit", 2076, Color::Hex(0xe8ffd8), Color::Hex(0x5ad84a), Color::Hex(0x0a4a14), false},
    {"key_found", 2075, Color::Hex(0xfff6a0), Color::Hex(0xffb21a), Color::Hex(0x5a2a00), false},
    {"plus_ten_coins", 2074, Color::Hex(0xfff6a0), Color::Hex(0xffb21a), Color::Hex(0x5a2a00), false},
    {"sweet", 2077, Color::Hex(0xffe0f4), Color::Hex(0xff4ab0), Color::Hex(0x4a0a5a), false},
    {"walls_up", 2072, Color::Hex(0xffe8c8), Color::Hex(0xff8a3a), Color::Hex(0x5a1a00), false},
    {"shake_it", 2073, Color::Hex(0xe8fbff), Color::Hex(0x3ab0ff), Color::Hex(0x0a2a6a), false},
    {"times_up", 2097, Color::Hex(0xffd8d8), Color::Hex(0xf0303a), Color::Hex(0x3a0008), false},
    {"ready", 2095, Color::Hex(0xfffbc0), Color::Hex(0xffc21a), Color::Hex(0x5a2a00), false},
    {"go", 2096, Color::Hex(0xe8ffd8), Color::Hex(0x3ac84a), Color::Hex(0x0a4a14), false},
    {"lucky_draw", 757, Color::Hex(0xe8ffd8), Color::Hex(0x3ac84a), Color::Hex(0x0a3a14), true},
    {"try_your_luck", 2121, Color::Hex(0xf4e0ff), Color::Hex(0xb04ae8), Color::Hex(0x2a0a5a), true},
};

// Must follow the language numbering of ArtContext::Word. These names appear only in the catalog's
// descriptions.
const char* const kLanguages[ArtContext::kLanguageCount] = {"English", "German",     "French",
                                                            "Spanish", "Portuguese", "Thai"};

// The words as one line, or as two when one line would have to shrink too far.
Shape Words(const ArtContext& ctx, const std::string& words, Vec2 center, float width, float height) {
    // Lines are first measured at this size and then scaled to the room there is.
    constexpr float kEm = 112.0f;
    const float oneLine = ctx.Text().Set(words, kEm).width;
    const size_t mid = words.size() / 2;
    size_t split = std::string::npos;
    // Finds the space nearest the middle; on a tie the earlier one stays. In "GOOD LUCK NOW" the
    // middle is 6, the spaces at 4 and 9 are 2 and 3 away, so it splits after "GOOD". Positions
    // are bytes, but a space is a single byte in UTF-8, so no character is cut. The distances are
    // unsigned, hence the larger-minus-smaller form.
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == ' ' && (split == std::string::npos ||
                                (i > mid ? i - mid : mid - i) < (split > mid ? split - mid : mid - split)))
            split = i;
    }
    // For a 512-pixel banner the width is 456, so up to about 730 units at the measuring size stay
    // on one line. Words without a space stay on one line however long they are.
    if (oneLine <= width * 1.6f || split == std::string::npos)
        return ctx.Text().Text(words, center, kEm, width, height);
    const std::string first = words.substr(0, split), second = words.substr(split + 1);
    const float lineH = height * 0.46f;
    // Both lines at one size, the one the longer line allows.
    const float longest = std::max(ctx.Text().Set(first, kEm).width, ctx.Text().Set(second, kEm).width);
    // With a height of 116, a line gets 53.4 and the size is capped at about 59.8. A longest line
    // of 1000 would allow 112 × 456 / 1000, about 51, and wins; one of 700 would allow 73 and is
    // capped.
    const float em = std::min(kEm * width / longest, lineH * 1.12f);
    return Shapes::Union(ctx.Text().Text(first, center - Vec2{0, lineH * 0.56f}, em),
                         ctx.Text().Text(second, center + Vec2{0, lineH * 0.56f}, em));
}

void DrawBanner(Canvas& c, const ArtContext& ctx, const Banner& b, int language) {
    const std::string words = ctx.Word(b.key, language);
    const float w = float(c.Width()), h = float(c.Height());
    const Field text = c.Eval(Words(ctx, words, c.Center() + Vec2{0, 2}, w - 56.0f, h - 44.0f));
    // Measured on the drawn letters, not the layout box, so rim and sparkles follow the size the
    // words really got.
    const Look::Bounds ink = Look::BoundsOf(text);
    // Thin words get a thinner rim so their holes stay open.
    const float rim = std::clamp(ink.H() * 0.085f, 5.0f, 9.0f);
    Look::Title(c, text, b.top, b.bottom, b.rim, rim, rim * 0.55f);
    if (b.sparkles) {
        Look::Sparkle(c, {ink.minX + 6.0f, ink.minY + 4.0f}, 16.0f);
        Look::Sparkle(c, {ink.maxX - 4.0f, ink.maxY - 6.0f}, 12.0f);
    }
}

}  // namespace

void Register(SpriteCatalog& catalog) {
    for (const Banner& b : kBanners) {
        for (int l = 0; l < ArtContext::kLanguageCount; ++l) {
            // Names end in the language number, as in "banner_jackpot_0". The function runs after
            // this loop has moved on, so it copies l; it may keep b by reference because b is an
            // element of the static table.
            catalog.Add(
                {std::string("banner_") + b.name + "_" + std::to_string(l),
                 "Word banners per language (LanguageImage, index = GameLanguage)",
                 std::string("text ") + std::to_string(b.key) + " in " + kLanguages[l] + " as a chunky title",
                 512,
                 160,
                 {0, 0, 0, 0},
                 [&b, l](Canvas& c, const ArtContext& ctx, Rng&) { DrawBanner(c, ctx, b, l); }});
        }
    }
}

}  // namespace BannerArt
