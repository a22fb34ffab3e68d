// Texts as the window shows them: shaped, rasterised into the glyph page and drawn by the widget pass
// on a real (offscreen) GL context. Set COINPUSHER_TEXT_PICTURE to a file name to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../render/OffscreenGl.h"
#include "WidgetTestContext.h"
#include "platform/engine/ComponentData.h"
#include "platform/render/CanvasDrawSource.h"
#include "platform/render/UiPass.h"
#include "platform/widgets/Text.h"
#include "support/TempDirectory.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class TextPictureTest : public WidgetTestContext {
protected:
    void SetUp() override {
        if (!gl.ok()) GTEST_SKIP() << "no offscreen GL ES 3.0: " << gl.why();
        if (!FontLibrary::Shared().Available(FontLibrary::kSansRegular) ||
            !FontLibrary::Shared().Available(FontLibrary::kThaiRegular))
            GTEST_SKIP() << "the Noto fonts are not installed (scripts/setup installs fonts-noto-core)";
        canvas = MakeCanvas();
    }

    // A white label across the top of the canvas, its top edge top canvas units down.
    Text* Label(const std::string& text, float top) {
        GameObject* object =
            MakeWidget("Label", canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {1000, 140}, {0, -top}, {0.5f, 1.0f});
        Text* label = object->AddComponent<Text>();
        label->Read(ComponentData(nlohmann::json{
            {"text", text}, {"fontSize", 72}, {"alignment", "MiddleCenter"}, {"color", "#FFFFFF"}, {"outlineWidth", 0}}));
        return label;
    }

    // Pixels brighter than mid grey inside the label's rect.
    static int Ink(const RgbaImage& image, const Text* label) {
        const Rect r = label->rectTransform()->ScreenRect();
        int ink = 0;
        for (int y = std::max(0, static_cast<int>(r.y));
             y < std::min(image.height, static_cast<int>(r.yMax())); ++y) {
            for (int x = std::max(0, static_cast<int>(r.x));
                 x < std::min(image.width, static_cast<int>(r.xMax())); ++x) {
                const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
                ink += p[0] > 128 && p[1] > 128 && p[2] > 128 ? 1 : 0;
            }
        }
        return ink;
    }

    OffscreenGl gl{kWidth, kHeight};
    GameObject* canvas = nullptr;
    TempDirectory dir;
};

TEST_F(TextPictureTest, AThaiLabelIsDrawnFromTheThaiFontBesideItsEnglishOne) {
    Text* english = Label("Welcome", 60);
    Text* thai = Label("ยินดีต้อนรับ", 240);
    CanvasDrawSource source;
    UiPass pass;
    pass.SetSource(&source);
    RenderStats stats;
    gl.Target();
    pass.Draw(kWidth, kHeight, stats);
    const RgbaImage image = gl.Read();
    EXPECT_EQ(stats.widgetDrawCalls, 1) << "both texts share the glyph page";

    // Every Thai glyph came from the Thai font, none is the missing-glyph box.
    const WidgetDrawList list = DrawList();
    ASSERT_EQ(list.items.size(), 2u);
    const WidgetDrawItem& thaiItem = list.items[1];
    ASSERT_GT(thaiItem.glyphCount, 0u);
    for (std::uint32_t i = 0; i < thaiItem.glyphCount; ++i) {
        const WidgetGlyph& g = list.glyphs[thaiItem.firstGlyph + i];
        EXPECT_EQ(g.fontId, FontLibrary::kThaiRegular);
        EXPECT_NE(g.glyphIndex, 0u);
    }
    // Both draw plenty of ink, of a like amount for a like width.
    const int englishInk = Ink(image, english), thaiInk = Ink(image, thai);
    EXPECT_GT(englishInk, 400);
    EXPECT_GT(thaiInk, 400);
    EXPECT_LT(std::abs(englishInk - thaiInk), std::max(englishInk, thaiInk));

    // The top of the screen, where both labels are.
    RgbaImage top{kWidth, 240, {}};
    top.pixels.assign(image.pixels.begin(),
                      image.pixels.begin() + static_cast<std::ptrdiff_t>(kWidth) * 240 * 4);
    const char* keep = std::getenv("COINPUSHER_TEXT_PICTURE");
    EXPECT_TRUE(top.SavePng(keep ? std::filesystem::path(keep) : dir.Path() / "labels.png"));
}

}  // namespace
