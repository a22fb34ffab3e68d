/*
 * Checks RgbaImage by saving and loading PNG files in a temporary folder, by flipping rows in
 * memory, and by provoking failures whose log entries are counted. Gradient supplies pictures
 * whose pixels reveal their position, so swapped rows, columns or channels show up in a plain
 * comparison.
 */
#include "platform/render/RgbaImage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"

namespace {

// Appends RGBA bytes row by row. Pixel (2, 1) becomes 20, 20, 3, 255. Red wraps past a width of 26
// and green past a height of 13, so larger pictures would repeat values.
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
    RgbaImage image = Gradient(3, 4);
    const RgbaImage original = image;
    image.FlipRows();
    // A row is 3 pixels of 4 bytes, hence 12; row 0 must now hold what row 3 held.
    for (int y = 0; y < 4; ++y)
        for (int i = 0; i < 12; ++i)
            ASSERT_EQ(image.pixels[y * 12 + i], original.pixels[(3 - y) * 12 + i]);
}

TEST(RgbaImageTest, FilesThatAreNoPictureAndPlacesThatCannotBeWrittenAreReported) {
    TempDirectory dir;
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
