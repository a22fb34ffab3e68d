#include "platform/render/AtlasPacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Placed {
    int x, y, w, h;
};

bool Overlap(const Placed& a, const Placed& b, int gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

TEST(AtlasPackerTest, PlacesEveryRectangleInsideThePageWithItsGapUntilFull) {
    AtlasPacker packer(256, 2);
    std::vector<Placed> placed;
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
        const int w = 4 + (i * 7) % 29, h = 6 + (i * 11) % 23;
        std::optional<AtlasPacker::Slot> slot = packer.Insert(w, h);
        if (!slot) {
            ++refused;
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
    EXPECT_GT(placed.size(), 60u) << "and is used well before it does";
}

TEST(AtlasPackerTest, RefusesWhatCanNeverFit) {
    AtlasPacker packer(64, 1);
    EXPECT_FALSE(packer.Insert(63, 10).has_value());
    EXPECT_FALSE(packer.Insert(-1, 10).has_value());
    EXPECT_TRUE(packer.Insert(62, 62).has_value());
    EXPECT_FALSE(packer.Insert(1, 1).has_value());
}

}  // namespace
