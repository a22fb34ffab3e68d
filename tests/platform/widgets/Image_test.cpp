/*
 * Checks how an Image takes its settings from JSON and what size and shape it then draws. Read
 * puts a new 100 unit picture on the shared canvas and hands it the settings. The tests then look
 * at its natural size, its drawn rect, the log or the draw list.
 */
#include "platform/widgets/Image.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "WidgetTestContext.h"
#include "platform/engine/ComponentData.h"

namespace {

class ImageTest : public WidgetTestContext {
protected:
    ImageTest() { canvas = MakeCanvas(); }

    Image* Read(const nlohmann::json& settings) {
        GameObject* object = MakeBox("Picture", canvas, 100);
        Image* image = object->AddComponent<Image>();
        image->Read(ComponentData(settings));
        return image;
    }

    GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(ImageTest, TheNaturalSizeComesFromTheSpritesPng) {
    Image* image = Read({{"sprite", "wide_banner"}, {"setNativeSize", true}});
    ASSERT_TRUE(image->naturalSize().has_value());
    EXPECT_EQ(*image->naturalSize(), Vector2(200, 50));
    // The native size replaces the 100 × 100 that the box was made with.
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(200, 50));
}

TEST_F(ImageTest, KeepingTheAspectCentresTheSpriteInItsRect) {
    Image* image = Read({{"sprite", "wide_banner"}, {"preserveAspect", true}});
    // A 4:1 sprite in a 100 × 100 rect: 100 × 25, centred.
    const Rect drawn = image->DrawnRect(Rect(-50, -50, 100, 100));
    EXPECT_NEAR(drawn.width, 100.0f, 1e-4f);
    EXPECT_NEAR(drawn.height, 25.0f, 1e-4f);
    EXPECT_NEAR(drawn.y, -12.5f, 1e-4f);
}

TEST_F(ImageTest, AMissingOrBrokenSpriteIsReportedOnceAndDrawsItsRect) {
    for (const char* sprite : {"no_such_sprite", "broken", "../escape"}) {
        Image* image = Read({{"sprite", sprite}, {"preserveAspect", true}});
        // Cleared after reading, so only the two size queries below are counted. Two queries and
        // one warning mean that the failure is remembered.
        log.lines.clear();
        EXPECT_FALSE(image->naturalSize().has_value()) << sprite;
        EXPECT_FALSE(image->naturalSize().has_value()) << sprite;
        EXPECT_EQ(log.Count(Debug::Level::Warning), 1) << sprite;
        EXPECT_TRUE(log.Contains(sprite)) << sprite;
        // Without a natural size there is no aspect to keep, so the rect comes back unchanged
        // despite preserveAspect.
        EXPECT_EQ(image->DrawnRect(Rect(0, 0, 100, 100)), Rect(0, 0, 100, 100)) << sprite;
    }
}

TEST_F(ImageTest, SceneSettingsOfAFilledPicture) {
    Image* image =
        Read({{"imageType", "Filled"}, {"fillMethod", "Radial360"}, {"fillOrigin", 2}, {"fillAmount", 0.25}});
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_EQ(image->fillMethod, ImageFill::Method::Radial360);
    // Taken before the second Read below, which puts another picture on the same canvas.
    const WidgetDrawList list = DrawList();
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].fillMethod, ImageFill::Method::Radial360);
    EXPECT_FLOAT_EQ(list.items[0].fillAmount, 0.25f);
    // Centre, top, top-right corner, right.
    EXPECT_EQ(list.items[0].vertexCount, 4u);

    log.lines.clear();
    Read({{"imageType", "Tiled"}, {"fillMethod", "Spiral"}});
    // One error for each unknown name, so a bad imageType must not stop fillMethod from being
    // read.
    EXPECT_EQ(log.Count(Debug::Level::Error), 2);
}
