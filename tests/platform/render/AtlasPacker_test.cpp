/*
 * Checks how AtlasPacker places rectangles on a square page: inside the edges, apart by the
 * padding, without wasted space, and still in place after the page grows. Each test feeds sizes to
 * Insert and examines the returned slot, which is empty when nothing fits.
 */
#include "platform/render/AtlasPacker.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct Placed {
    int x, y, w, h;
};

// True when the rectangles come closer than gap on both axes. The comparisons are strict, so
// exactly gap apart is fine: x 0 with width 10 and x 14 pass with a gap of 4.
bool Overlap(const Placed& a, const Placed& b, int gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

TEST(AtlasPackerTest, PlacesEveryRectangleInsideThePageWithItsGapUntilFull) {
    AtlasPacker packer(256, 2);
    std::vector<Placed> placed;
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
        // Repeatable mix of widths 4 to 32 and heights 6 to 28. As 29 and 23 share no factor, no
        // pair of sizes recurs within the 400 rounds.
        const int w = 4 + (i * 7) % 29, h = 6 + (i * 11) % 23;
        std::optional<AtlasPacker::Slot> slot = packer.Insert(w, h);
        if (!slot) {
            ++refused;
            // Goes on after a refusal, since a smaller rectangle may still fit.
            continue;
        }
        Placed p{slot->x, slot->y, w, h};
        ASSERT_GE(p.x, 2);
        ASSERT_GE(p.y, 2);
        ASSERT_LE(p.x + w + 2, 256);
        ASSERT_LE(p.y + h + 2, 256);
        for (const Placed& other : placed)
            ASSERT_FALSE(Overlap(p, other, 4)) << "padding on both sides keeps neighbours apart";
        placed.push_back(p);
    }
    EXPECT_GT(refused, 0) << "the page fills up";
    // An average 18 by 17 rectangle takes 22 by 21 with its padding, about 140 to a page by area,
    // so 60 is a loose floor.
    EXPECT_GT(placed.size(), 60u) << "and is used well before it does";
}

TEST(AtlasPackerTest, RefusesWhatCanNeverFit) {
    AtlasPacker packer(64, 1);
    // Padding of 1 on both sides leaves 62 of the 64 units usable, so 63 is one too many.
    EXPECT_FALSE(packer.Insert(63, 10).has_value());
    EXPECT_FALSE(packer.Insert(-1, 10).has_value());
    EXPECT_TRUE(packer.Insert(62, 62).has_value());
    EXPECT_FALSE(packer.Insert(1, 1).has_value());
}

// A page of pictures in a few sizes fills without holes: the short ones stack beside the tall one
// before anything starts lower down.
TEST(AtlasPackerTest, ShortPicturesFillInBesideTallOnes) {
    AtlasPacker packer(512, 0);
    struct Case {
        int width, height;
        int x, y;
    };
    // The areas add up to exactly 512 by 512, so one misplaced picture would leave a hole and the
    // last would not fit.
    const Case cases[] = {
        {256, 256, 0, 0}, {256, 128, 256, 0}, {128, 128, 256, 128}, {128, 128, 384, 128}, {512, 256, 0, 256},
    };
    for (const Case& c : cases) {
        const std::optional<AtlasPacker::Slot> slot = packer.Insert(c.width, c.height);
        ASSERT_TRUE(slot.has_value()) << c.width << "x" << c.height;
        EXPECT_EQ(slot->x, c.x) << c.width << "x" << c.height;
        EXPECT_EQ(slot->y, c.y) << c.width << "x" << c.height;
    }
    EXPECT_FALSE(packer.Insert(1, 1).has_value()) << "the page is exactly full";
}

TEST(AtlasPackerTest, AGrownPageKeepsWhatIsPlacedAndTakesMore) {
    AtlasPacker packer(256, 2);
    const std::optional<AtlasPacker::Slot> first = packer.Insert(252, 252);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(packer.Insert(10, 10).has_value());
    packer.Grow(512);
    EXPECT_EQ(packer.size(), 512);
    const std::optional<AtlasPacker::Slot> right = packer.Insert(252, 252);
    ASSERT_TRUE(right.has_value());
    // 2 + 252 + 2 for the first picture with its padding, then 2 more for this one's own.
    EXPECT_EQ(right->x, 258) << "beside the first, clear of its gap";
    EXPECT_EQ(right->y, 2);
    const std::optional<AtlasPacker::Slot> below = packer.Insert(508, 252);
    ASSERT_TRUE(below.has_value());
    EXPECT_EQ(below->y, 258);
    packer.Grow(128);
    EXPECT_EQ(packer.size(), 512) << "a page never shrinks under what it holds";
}

}  // namespace
