/*
 * Checks RgbaImage as pictures pass through saving, loading, flipping and halving. Pixels are four
 * bytes each, row after row, so the tests compare whole byte vectors or index them by row. Small
 * synthetic pictures serve as input, and files go to a temporary directory. Failing calls are
 * judged by their return value and by the number of log entries they leave.
 */
#include "platform/render/RgbaImage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

namespace {

// Red follows the column and green the row, so a swapped or shifted pixel shows up in a
// comparison. The products fit a byte up to 26 columns and 13 rows.
RgbaImage Gradient(int w, int h) {
    RgbaImage image{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.pixels.insert(image.pixels.end(),
                                {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 20),
                                 static_cast<std::uint8_t>(x + y), 255});
    return image;
}

TEST(RgbaImageTest, APictureSavedAsPngReadsBackTheSame) {
    TempDirectory dir;
    const RgbaImage image = Gradient(7, 5);
    ASSERT_TRUE(image.SavePng(dir.Path() / "shot.png"));
    std::optional<RgbaImage> back = RgbaImage::LoadPng(dir.Path() / "shot.png");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 7);
    EXPECT_EQ(back->height, 5);
    EXPECT_EQ(back->pixels, image.pixels);
}

TEST(RgbaImageTest, FlippingPutsTheBottomRowOnTop) {
    // Four rows of three pixels make 12 bytes a row, so new row 0 must equal the old bytes from 36
    // on.
    RgbaImage image = Gradient(3, 4);
    const RgbaImage original = image;
    image.FlipRows();
    for (int y = 0; y < 4; ++y)
        for (int i = 0; i < 12; ++i)
            ASSERT_EQ(image.pixels[y * 12 + i], original.pixels[(3 - y) * 12 + i]);
}

// Each case: a picture given as rows of RGBA pixels, and what halving it must give.
struct HalvingCase {
    const char* what;
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    int wantWidth;
    int wantHeight;
    std::vector<std::uint8_t> want;
};

// Colours are weighted by alpha, while alpha is a plain mean: red beside clear green keeps red at
// 255, and 255 / 2 = 127.5 rounds up to 128. The all-clear block has a total weight of zero and
// must still give zeros.
TEST(RgbaImageTest, HalvingAveragesEachBlockByItsCoverage) {
    const std::vector<HalvingCase> cases = {
        {"opaque block", 2, 2, {10, 20, 30, 255, 30, 40, 50, 255, 50, 60, 70, 255, 70, 80, 90, 255}, 1, 1,
         {40, 50, 60, 255}},
        // A clear pixel's colour must not tint the edge of the picture beside it.
        {"red beside clear green", 2, 1, {255, 0, 0, 255, 0, 255, 0, 0}, 1, 1, {255, 0, 0, 128}},
        {"all clear", 2, 2, std::vector<std::uint8_t>(16, 0), 1, 1, {0, 0, 0, 0}},
        // The last column of an odd width has no partner and is kept as it is.
        {"odd width", 3, 1, {0, 0, 0, 255, 200, 200, 200, 255, 90, 60, 30, 255}, 2, 1,
         {100, 100, 100, 255, 90, 60, 30, 255}},
        {"one pixel", 1, 1, {1, 2, 3, 4}, 1, 1, {1, 2, 3, 4}},
    };
    for (const HalvingCase& c : cases) {
        const RgbaImage half = RgbaImage{c.width, c.height, c.pixels}.Halved();
        EXPECT_EQ(half.width, c.wantWidth) << c.what;
        EXPECT_EQ(half.height, c.wantHeight) << c.what;
        EXPECT_EQ(half.pixels, c.want) << c.what;
    }
    EXPECT_TRUE(RgbaImage{}.Halved().empty());
}

TEST(RgbaImageTest, FilesThatAreNoPictureAndPlacesThatCannotBeWrittenAreReported) {
    TempDirectory dir;
    // Has to exist before the failing calls, since the counts below cover their messages.
    ScopedLogCapture log;
    std::ofstream(dir.Path() / "broken.png") << "not a picture";
    EXPECT_FALSE(RgbaImage::LoadPng(dir.Path() / "broken.png").has_value());
    EXPECT_FALSE(RgbaImage::LoadPng(dir.Path() / "missing.png").has_value());
    EXPECT_FALSE(Gradient(2, 2).SavePng(dir.Path() / "no" / "such" / "folder.png"));
    EXPECT_FALSE(RgbaImage{}.SavePng(dir.Path() / "empty.png"));
    EXPECT_EQ(log.Count(Debug::Level::Warning), 2);
    EXPECT_EQ(log.Count(Debug::Level::Error), 2);
}

}  // namespace
