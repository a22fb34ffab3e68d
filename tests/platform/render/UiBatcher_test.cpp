#include "platform/render/UiBatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/widgets/WidgetDrawList.h"

namespace {

// Sprites by name on numbered pages; every glyph as an 8 x 10 bitmap, on glyphPage (on page 1 from
// glyph 100 on).
class TableAtlas : public UiAtlasLookup {
public:
    std::map<std::string, UiAtlasRegion> sprites;
    int glyphPage = 0;
    int glyphLookups = 0;

    UiAtlasRegion White() override { return {0, {0.01f, 0.01f, 0.0f, 0.0f}}; }
    UiAtlasRegion Sprite(const std::string& name) override {
        auto it = sprites.find(name);
        return it == sprites.end() ? White() : it->second;
    }
    std::optional<UiGlyphRegion> Glyph(int, std::uint32_t glyphIndex, int) override {
        ++glyphLookups;
        if (glyphIndex == 0) return std::nullopt;  // a space
        UiGlyphRegion r;
        r.page = glyphIndex >= 100 ? 1 : glyphPage;
        r.uv = {0.5f, 0.25f, 0.1f, 0.2f};
        r.left = 1;
        r.top = 9;
        r.width = 8;
        r.height = 10;
        return r;
    }
};

class UiBatcherTest : public ::testing::Test {
protected:
    UiBatcherTest() {
        atlas.sprites["button"] = {0, {0.0f, 0.5f, 0.25f, 0.25f}};
        atlas.sprites["icon"] = {0, {0.5f, 0.5f, 0.25f, 0.25f}};
        atlas.sprites["banner"] = {1, {0.0f, 0.0f, 1.0f, 1.0f}};
    }

    void Picture(const std::string& sprite, Rect r, bool clipped = false, Rect scissor = {}) {
        WidgetDrawItem item;
        item.kind = WidgetDrawItem::Kind::Quad;
        item.sprite = sprite;
        item.color = {1, 1, 1, 1};
        item.firstVertex = static_cast<std::uint32_t>(list.vertices.size());
        item.vertexCount = 4;
        item.clipped = clipped;
        item.scissor = scissor;
        list.vertices.push_back({{r.x, r.y}, {0, 0}});
        list.vertices.push_back({{r.xMax(), r.y}, {1, 0}});
        list.vertices.push_back({{r.xMax(), r.yMax()}, {1, 1}});
        list.vertices.push_back({{r.x, r.yMax()}, {0, 1}});
        list.items.push_back(item);
    }

    void Label(std::initializer_list<std::uint32_t> glyphs, Vector2 pen, float scale = 1.0f) {
        WidgetDrawItem item;
        item.kind = WidgetDrawItem::Kind::Text;
        item.firstGlyph = static_cast<std::uint32_t>(list.glyphs.size());
        item.glyphCount = static_cast<std::uint32_t>(glyphs.size());
        for (std::uint32_t g : glyphs) {
            list.glyphs.push_back({0, g, 32, scale, pen, {1, 0.5f, 0, 1}});
            pen.x += 10.0f;
        }
        list.items.push_back(item);
    }

    TableAtlas atlas;
    WidgetDrawList list;
    UiBatcher batcher;
};

TEST_F(UiBatcherTest, SpritesOfOnePageAndTheirTextShareOneBatch) {
    Picture("", {0, 0, 1080, 1920});       // page 0 (white)
    Picture("button", {10, 10, 100, 50});  // page 0
    Label({5, 6, 7}, {20, 40});            // glyph page 0, drawn with sprite page 0 bound
    Picture("icon", {30, 10, 40, 40});     // page 0
    batcher.Build(list, atlas);
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_EQ(batcher.batches()[0].spritePages[0], 0);
    EXPECT_EQ(batcher.batches()[0].glyphPage, 0);
    EXPECT_EQ(batcher.batches()[0].indexCount, (3 + 3) * 6u) << "three pictures and three glyphs";
}

// A draw binds a handful of sprite pages and one glyph page; only a run that needs more starts a new
// batch, and every vertex says which of its batch's pages it samples.
TEST_F(UiBatcherTest, ANewBatchStartsOnlyWhenTheOpenOneHasNoRoomForAPage) {
    struct Case {
        const char* what;
        std::vector<int> spritePages;  // one picture on each, in order; -1 for a glyph on glyph page 1
        std::size_t batches;
    };
    const Case cases[] = {
        {"two sprites of one page", {0, 0}, 1},
        {"a page change", {0, 1}, 1},
        {"back and forth between two pages", {0, 1, 0, 1, 0}, 1},
        {"as many pages as a draw binds", {0, 1, 2, 3, 0}, 1},
        {"one page more", {0, 1, 2, 3, 4}, 2},
        {"another glyph page", {0, -1}, 2},
    };
    for (const Case& c : cases) {
        list.Clear();
        Label({5}, {0, 0});
        for (int page : c.spritePages) {
            if (page < 0) {
                Label({105}, {0, 0});
                continue;
            }
            const std::string name = "page" + std::to_string(page);
            atlas.sprites[name] = {page, {0.0f, 0.0f, 0.5f, 0.5f}};
            Picture(name, {0, 0, 10, 10});
        }
        batcher.Build(list, atlas);
        ASSERT_EQ(batcher.batches().size(), c.batches) << c.what;
        EXPECT_EQ(batcher.breaks().spritePages + batcher.breaks().glyphPage, static_cast<int>(c.batches) - 1)
            << c.what;
        // Every picture's corners name the slot its own page is bound to.
        std::size_t vertex = 4;  // after the first label's glyph
        std::size_t batch = 0;
        for (int page : c.spritePages) {
            while (batch + 1 < batcher.batches().size() &&
                   batcher.indices()[batcher.batches()[batch + 1].firstIndex] <= vertex)
                ++batch;
            if (page >= 0) {
                const UiBatch& b = batcher.batches()[batch];
                EXPECT_EQ(b.spritePages[batcher.vertices()[vertex].spriteSlot], page) << c.what;
            }
            vertex += 4;
        }
        std::size_t indices = 0;
        for (const UiBatch& b : batcher.batches()) {
            EXPECT_EQ(b.firstIndex, indices) << "batches follow each other in draw order";
            indices += b.indexCount;
        }
        EXPECT_EQ(indices, batcher.indices().size());
    }
}

// Clips are cut on the processor: what lies outside the scissor is gone, the edge's sprite
// coordinates follow the cut, and a clip never splits the batch.
TEST_F(UiBatcherTest, ClippedPicturesAreCutToTheirScissorInTheSameBatch) {
    struct Case {
        const char* what;
        Rect picture;
        Rect scissor;
        std::size_t triangles;
        float right;   // rightmost x drawn
        float rightU;  // the sprite's u there
    };
    // The button spans u 0 to 0.25 across its width.
    const Case cases[] = {
        // The cut runs through one of the two triangles and across the other one's corner.
        {"right half cut away", {0, 0, 100, 100}, {0, 0, 50, 100}, 3, 50.0f, 0.125f},
        {"wholly inside", {0, 0, 100, 100}, {-10, -10, 200, 200}, 2, 100.0f, 0.25f},
        {"wholly outside", {200, 0, 100, 100}, {0, 0, 50, 50}, 0, 0.0f, 0.0f},
        {"empty clip", {0, 0, 100, 100}, {0, 0, 0, 0}, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        list.Clear();
        Picture("button", {0, 300, 100, 100});
        Picture("button", c.picture, true, c.scissor);
        batcher.Build(list, atlas);
        ASSERT_EQ(batcher.batches().size(), 1u) << c.what;
        EXPECT_EQ(batcher.indices().size() / 3, 2 + c.triangles) << c.what;
        float right = 0.0f, rightU = 0.0f;
        for (std::size_t i = 4; i < batcher.vertices().size(); ++i) {
            const UiVertex& v = batcher.vertices()[i];
            EXPECT_TRUE(v.x >= c.scissor.x && v.x <= c.scissor.xMax() && v.y >= c.scissor.y &&
                        v.y <= c.scissor.yMax())
                << c.what;
            if (v.x >= right) {
                right = v.x;
                rightU = v.u;
            }
        }
        if (c.triangles == 0) continue;
        EXPECT_FLOAT_EQ(right, c.right) << c.what;
        EXPECT_FLOAT_EQ(rightU, c.rightU) << c.what;
    }
}

TEST_F(UiBatcherTest, ClippedGlyphsAreCutToo) {
    Label({4, 4}, {0, 20});
    list.items.back().clipped = true;
    list.items.back().scissor = {0, 0, 5, 100};  // the first glyph's left part only
    batcher.Build(list, atlas);
    ASSERT_FALSE(batcher.vertices().empty());
    for (const UiVertex& vertex : batcher.vertices()) {
        EXPECT_LE(vertex.x, 5.0f);
        EXPECT_EQ(vertex.glyph, 1);
    }
}

TEST_F(UiBatcherTest, SpriteCoordinatesLandInsideTheSpritesAtlasRegion) {
    Picture("button", {10, 20, 100, 50});
    batcher.Build(list, atlas);
    const auto& v = batcher.vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, 10);
    EXPECT_FLOAT_EQ(v[0].y, 20);
    EXPECT_FLOAT_EQ(v[0].u, 0.0f);
    EXPECT_FLOAT_EQ(v[0].v, 0.5f);
    EXPECT_FLOAT_EQ(v[2].u, 0.25f);
    EXPECT_FLOAT_EQ(v[2].v, 0.75f);
    EXPECT_EQ(v[0].glyph, 0.0f);
}

TEST_F(UiBatcherTest, GlyphsSitOnTheirPenScaledAndSpacesAreSkipped) {
    Label({4, 0, 4}, {100, 200}, 0.5f);
    batcher.Build(list, atlas);
    EXPECT_EQ(atlas.glyphLookups, 3);
    const auto& v = batcher.vertices();
    ASSERT_EQ(v.size(), 8u) << "two glyphs, the space draws nothing";
    // Bitmap 8 x 10 with its top 9 above the baseline and 1 right of the pen, at half size.
    EXPECT_FLOAT_EQ(v[0].x, 100.5f);
    EXPECT_FLOAT_EQ(v[0].y, 195.5f);
    EXPECT_FLOAT_EQ(v[2].x, 104.5f);
    EXPECT_FLOAT_EQ(v[2].y, 200.5f);
    EXPECT_FLOAT_EQ(v[4].x, 120.5f) << "the third glyph's pen is two advances on";
    EXPECT_EQ(v[0].glyph, 1.0f);
    EXPECT_EQ(v[0].rgba[1], 128);
}

TEST_F(UiBatcherTest, FansKeepTheirShapeAndBrokenItemsAreSkipped) {
    // A five-point fan (a radial fill's slice) from the widget's vertex list.
    WidgetDrawItem fan;
    fan.kind = WidgetDrawItem::Kind::Quad;
    fan.color = {1, 1, 1, 1};
    fan.firstVertex = 0;
    fan.vertexCount = 5;
    for (int i = 0; i < 5; ++i)
        list.vertices.push_back({{static_cast<float>(i), 0}, {0, 0}});
    list.items.push_back(fan);
    WidgetDrawItem broken = fan;
    broken.firstVertex = 3;  // runs past the end of the vertices
    list.items.push_back(broken);
    WidgetDrawItem invisible = fan;
    invisible.color.a = 0.0f;
    list.items.push_back(invisible);
    batcher.Build(list, atlas);
    EXPECT_EQ(batcher.vertices().size(), 5u);
    EXPECT_EQ(batcher.indices().size(), 9u);
}

}  // namespace
