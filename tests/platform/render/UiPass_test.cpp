#include "platform/render/UiPass.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "OffscreenGl.h"
#include "platform/engine/Engine.h"
#include "platform/render/UiDrawSource.h"
#include "platform/widgets/WidgetDrawList.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

namespace {

constexpr int kTarget = 256;

// Hands the pass a list built by the test; no glyphs.
class ListSource : public UiDrawSource {
public:
    WidgetDrawList list;
    // Copies the list and leaves the test's own intact, so a test can draw, add pictures and draw
    // again with the earlier ones still in it.
    void BuildDrawList(WidgetDrawList& out) override { out = list; }
    bool RasterizeGlyph(int, std::uint32_t, int, GlyphBitmap&) override { return false; }
};

using Rgb = std::array<std::uint8_t, 3>;

// Solid sprites on disk: "s0" to "s9" (300 x 300, ten colours, more than one full page holds) and
// "big" (400 x 400, a page of its own).
class UiPassTest : public ::testing::Test {
protected:
    // The sprite files are written before the engine is created on their folder. That is why
    // engine is a pointer filled in here, not a member built ahead of this body.
    UiPassTest() {
        std::filesystem::create_directories(assets.Path() / "sprites");
        for (int i = 0; i < 10; ++i)
            Write("s" + std::to_string(i), 300, Colour(i));
        Write("big", 400, Colour(10));
        engine = std::make_unique<Engine>(Engine::Settings{assets.Path()});
    }

    // Valid for i from 0 to 10: red climbs from 40 to 240 and green falls from 250 to 50, both
    // within a byte. Neighbours differ by 20 in each, well beyond the tolerance of ExpectNear.
    static Rgb Colour(int i) {
        return {static_cast<std::uint8_t>(40 + i * 20), static_cast<std::uint8_t>(250 - i * 20),
                static_cast<std::uint8_t>(i % 2 ? 230 : 20)};
    }

    // ASSERT_TRUE returns from the enclosing function, so it compiles in this void helper but
    // would not directly in a constructor.
    void Write(const std::string& name, int size, Rgb c) {
        RgbaImage image{size, size, {}};
        for (int i = 0; i < size * size; ++i)
            image.pixels.insert(image.pixels.end(), {c[0], c[1], c[2], 255});
        ASSERT_TRUE(image.SavePng(assets.Path() / "sprites" / (name + ".png")));
    }

    // A 20-pixel square of the sprite at cell (column, row) of a 10-wide grid.
    void Picture(const std::string& sprite, int cell) {
        Square(sprite, static_cast<float>(cell % 10) * 24.0f, static_cast<float>(cell / 10) * 24.0f, 20.0f);
    }

    void Square(const std::string& sprite, float x, float y, float size) {
        WidgetDrawItem item;
        item.sprite = sprite;
        item.color = {1, 1, 1, 1};
        item.firstVertex = static_cast<std::uint32_t>(source.list.vertices.size());
        item.vertexCount = 4;
        source.list.vertices.push_back({{x, y}, {0, 0}});
        source.list.vertices.push_back({{x + size, y}, {1, 0}});
        source.list.vertices.push_back({{x + size, y + size}, {1, 1}});
        source.list.vertices.push_back({{x, y + size}, {0, 1}});
        source.list.items.push_back(item);
    }

    static Rgb At(const RgbaImage& image, int cell) {
        // The centre of the square, 10 pixels in from its corner, stays clear of blended edges.
        // Cell 10 gives (10, 34), the pixel at byte (34 * 256 + 10) * 4 = 34856.
        const int x = (cell % 10) * 24 + 10, y = (cell / 10) * 24 + 10;
        const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return {p[0], p[1], p[2]};
    }

    static void ExpectNear(Rgb seen, Rgb wanted, const std::string& what) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(seen[c], wanted[c], 3) << what << " channel " << c;
    }

    // The stats start afresh on each call, so the counts belong to this draw alone.
    RenderStats Draw(UiPass& pass) {
        gl.Target();
        RenderStats stats;
        pass.Draw(kTarget, kTarget, stats);
        return stats;
    }

    ScopedLogCapture log;
    TempDirectory assets;
    OffscreenGl gl{kTarget, kTarget};
    std::unique_ptr<Engine> engine;
    ListSource source;
};

TEST_F(UiPassTest, PicturesOnSeveralPagesDrawInOneCallEachInItsOwnColour) {
    if (!gl.ok()) GTEST_SKIP() << "no offscreen GL ES 3.0: " << gl.why();
    // The pass is local to the test, so it is destroyed before the fixture's GL context and
    // engine.
    UiPass pass;
    ASSERT_TRUE(pass.valid());
    pass.SetSource(&source);
    for (int i = 0; i < 10; ++i)
        Picture("s" + std::to_string(i), i);
    Picture("big", 10);
    const RenderStats stats = Draw(pass);
    EXPECT_EQ(stats.widgetDrawCalls, 1);
    EXPECT_EQ(stats.widgetSpritePageBreaks, 0);
    const RgbaImage image = gl.Read();
    for (int i = 0; i <= 10; ++i)
        ExpectNear(At(image, i), Colour(i), "picture " + std::to_string(i));
}

// No picture stays on the processor once on its page, so when a page grows its pixels are carried
// over on the graphics side; what was placed before keeps drawing right.
TEST_F(UiPassTest, APictureKeepsItsPixelsWhenItsPageGrowsUnderIt) {
    if (!gl.ok()) GTEST_SKIP() << "no offscreen GL ES 3.0: " << gl.why();
    UiPass pass;
    pass.SetSource(&source);
    Picture("s0", 0);
    Draw(pass);
    ExpectNear(At(gl.Read(), 0), Colour(0), "before the page grew");
    // s0 is still in the list, so the second draw shows four pictures, the first of them placed by
    // the earlier draw.
    for (int i = 1; i < 4; ++i)
        Picture("s" + std::to_string(i), i);
    const RenderStats stats = Draw(pass);
    EXPECT_EQ(stats.widgetDrawCalls, 1);
    const RgbaImage image = gl.Read();
    for (int i = 0; i < 4; ++i)
        ExpectNear(At(image, i), Colour(i), "after, picture " + std::to_string(i));
    // The limit is 7,340,032 bytes; the four pictures' own pixels take 4 * 300 * 300 * 4 =
    // 1,440,000.
    EXPECT_LT(pass.gpuBytes(), 7u << 20) << "one grown page of four pictures, not a page each";
}

// On a screen half the reference size every sprite is kept halved: five pictures that take a full page
// and one of its own share one small page and still show their colours; back at full scale they load
// whole again.
TEST_F(UiPassTest, OnAHalfSizeScreenSpritesAreKeptAtTheSizeTheyAreShown) {
    if (!gl.ok()) GTEST_SKIP() << "no offscreen GL ES 3.0: " << gl.why();
    constexpr int kPictures = 4;
    for (int i = 0; i < kPictures; ++i)
        Picture("s" + std::to_string(i), i);
    Picture("big", kPictures);
    const auto expectColours = [this](const std::string& when) {
        const RgbaImage image = gl.Read();
        for (int i = 0; i < kPictures; ++i)
            ExpectNear(At(image, i), Colour(i), when + ", picture " + std::to_string(i));
        ExpectNear(At(image, kPictures), Colour(10), when + ", the big picture");
    };
    UiPass whole;
    whole.SetSource(&source);
    Draw(whole);
    UiPass half;
    half.SetSource(&source);
    half.SetSpriteScale(0.5f);
    EXPECT_EQ(Draw(half).widgetDrawCalls, 1);
    expectColours("halved");
    EXPECT_LE(half.gpuBytes() * 4, whole.gpuBytes()) << "a quarter of the pixels on one small page";
    half.SetSpriteScale(1.0f);
    Draw(half);
    expectColours("whole again");
    EXPECT_EQ(half.gpuBytes(), whole.gpuBytes());
}

// A sprite some draw shows at its own size is kept whole even on a half-size screen: its finest detail,
// one-pixel stripes, stays sharp instead of blurring to grey.
TEST_F(UiPassTest, ASpriteShownAtItsOwnSizeOnAHalfSizeScreenIsKeptWhole) {
    if (!gl.ok()) GTEST_SKIP() << "no offscreen GL ES 3.0: " << gl.why();
    constexpr int kSize = 64;
    RgbaImage stripes{kSize, kSize, {}};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const std::uint8_t v = x % 2 ? 255 : 0;
            stripes.pixels.insert(stripes.pixels.end(), {v, v, v, 255});
        }
    ASSERT_TRUE(stripes.SavePng(assets.Path() / "sprites" / "stripes.png"));
    Square("stripes", 0.0f, 0.0f, static_cast<float>(kSize));
    UiPass pass;
    pass.SetSource(&source);
    pass.SetSpriteScale(0.5f);
    for (int frame = 0; frame < 2; ++frame) {
        Draw(pass);
        const RgbaImage image = gl.Read();
        const std::uint8_t* row = &image.pixels[static_cast<std::size_t>(kSize / 2) * image.width * 4];
        for (int x = 8; x < 12; ++x)
            EXPECT_NEAR(row[x * 4], x % 2 ? 255 : 0, 40) << "frame " << frame << ", column " << x;
    }
}

// More pages than a draw binds: the pass splits into draws that keep the list's order, so a picture
// drawn later still covers one drawn earlier from another page, and every sampler slot shows its own
// page (a slot bound to the wrong page shows another picture's colour).
TEST_F(UiPassTest, PicturesOnMorePagesThanADrawBindsKeepTheirOrderAndColours) {
    if (!gl.ok()) GTEST_SKIP() << "no offscreen GL ES 3.0: " << gl.why();
    for (int i = 0; i < 7; ++i)
        Write("big" + std::to_string(i), 400, Colour(i));
    UiPass pass;
    pass.SetSource(&source);
    for (int i = 0; i < 7; ++i)
        Picture("big" + std::to_string(i), i);
    for (int i = 0; i < 10; ++i)
        Picture("s" + std::to_string(i), 10 + i);
    // Back over the first row, from the pages of the first draw, after the other draws.
    for (int i = 0; i < 7; ++i)
        Picture("s" + std::to_string(9 - i), i);
    for (int frame = 0; frame < 2; ++frame) {
        const RenderStats stats = Draw(pass);
        EXPECT_GT(stats.widgetSpritePageBreaks, 0) << "the case needs more pages than one draw binds";
        const RgbaImage image = gl.Read();
        for (int i = 0; i < 7; ++i)
            ExpectNear(At(image, i), Colour(9 - i), "drawn last over cell " + std::to_string(i));
        for (int i = 0; i < 10; ++i)
            ExpectNear(At(image, 10 + i), Colour(i), "picture s" + std::to_string(i));
    }
}

}  // namespace
