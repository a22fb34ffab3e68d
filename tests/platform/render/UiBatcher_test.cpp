#include "platform/render/UiBatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/widgets/WidgetDrawList.h"

namespace {

// Sprites by name on numbered pages; every glyph on page 0 as an 8 x 10 bitmap.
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
        r.page = glyphPage;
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

TEST_F(UiBatcherTest, ANewBatchStartsOnlyWhenTheTexturePageChanges) {
    Picture("", {0, 0, 1080, 1920});         // page 0 (white)
    Picture("button", {10, 10, 100, 50});    // page 0
    Label({5, 6, 7}, {20, 40});              // glyph page 0, drawn with sprite page 0 bound
    Picture("icon", {30, 10, 40, 40});       // page 0
    Picture("banner", {0, 300, 1080, 200});  // page 1
    Picture("button", {10, 600, 100, 50});   // back to page 0
    batcher.Build(list, atlas);
    ASSERT_EQ(batcher.batches().size(), 3u);
    EXPECT_EQ(batcher.batches()[0].spritePage, 0);
    EXPECT_EQ(batcher.batches()[0].glyphPage, 0);
    EXPECT_EQ(batcher.batches()[0].indexCount, (3 + 3) * 6u) << "three pictures and three glyphs";
    EXPECT_EQ(batcher.batches()[1].spritePage, 1);
    EXPECT_EQ(batcher.batches()[2].spritePage, 0);
    std::size_t indices = 0;
    for (const UiBatch& b : batcher.batches()) {
        EXPECT_EQ(b.firstIndex, indices) << "batches follow each other in draw order";
        indices += b.indexCount;
    }
    EXPECT_EQ(indices, batcher.indices().size());
}

TEST_F(UiBatcherTest, AScissorChangeStartsABatchAndEmptyClipsDrawNothing) {
    Picture("button", {0, 0, 100, 100});
    Picture("button", {0, 0, 100, 100}, true, {0, 0, 50, 50});
    Picture("button", {0, 0, 100, 100}, true, {0, 0, 50, 50});
    Picture("button", {0, 0, 100, 100}, true, {0, 0, 0, 0});
    Picture("button", {0, 0, 100, 100});
    batcher.Build(list, atlas);
    ASSERT_EQ(batcher.batches().size(), 3u);
    EXPECT_FALSE(batcher.batches()[0].scissor.has_value());
    ASSERT_TRUE(batcher.batches()[1].scissor.has_value());
    EXPECT_EQ(batcher.batches()[1].indexCount, 12u);
    EXPECT_FALSE(batcher.batches()[2].scissor.has_value());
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
