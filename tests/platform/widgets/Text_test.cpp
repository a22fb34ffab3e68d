/*
 * Follows a text from its scene settings to the glyphs handed to the renderer: Read fills the
 * widget, its layout places the glyphs, and the draw list refers to them by a first index and a
 * count into one shared array. The tests compare those stages, so they need a real font and are
 * skipped without it. The keyed text test uses the language fixture instead and checks that a
 * looked-up word reaches the widget.
 */
#include "platform/widgets/Text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "WidgetTestContext.h"
#include "platform/engine/ComponentData.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/LanguageTestContext.h"
#include "ui/LanguageText.h"

namespace {

class TextTest : public WidgetTestContext {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so no test measures or indexes glyphs
        // of a font that is absent.
        if (!FontLibrary::Shared().Available(FontLibrary::kSansRegular))
            GTEST_SKIP() << "the Noto fonts are not installed (scripts/setup installs fonts-noto-core)";
    }

    // Each call makes a canvas of its own, so a test that calls this repeatedly must hide the
    // earlier ones before it counts draw items. The size is in canvas units: 600 by 200 covers 300
    // by 100 screen pixels.
    Text* MakeText(const nlohmann::json& settings, Vector2 size = {600, 200}) {
        GameObject* canvas = MakeCanvas();
        GameObject* object = MakeWidget("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
        Text* text = object->AddComponent<Text>();
        text->Read(ComponentData(settings));
        return text;
    }
};

}  // namespace

TEST_F(TextTest, GlyphsAreDrawnAtTheCanvasScaleInsideTheirRect) {
    Text* text =
        MakeText({{"text", "Free in 00:30"}, {"fontSize", 40}, {"alignment", "MiddleCenter"}, {"outlineWidth", 0}});
    const WidgetDrawList list = DrawList();
    ASSERT_EQ(list.items.size(), 1u);
    const WidgetDrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, WidgetDrawItem::Kind::Text);
    // Holds only because outlineWidth is 0; a rim would add an item of its own ahead of the
    // letters.
    EXPECT_EQ(item.glyphCount, text->layout().glyphs().size());
    const Rect screen = text->rectTransform()->ScreenRect();
    for (std::uint32_t i = 0; i < item.glyphCount; ++i) {
        const WidgetGlyph& g = list.glyphs[item.firstGlyph + i];
        // Size 40 on a half-scale canvas rasterises at 20 pixels.
        EXPECT_EQ(g.pixelSize, 20);
        EXPECT_EQ(g.fontId, FontLibrary::kSansRegular);
        EXPECT_TRUE(screen.Contains(g.position));
    }
    // The pen moves right along the line.
    EXPECT_LT(list.glyphs[item.firstGlyph].position.x, list.glyphs[item.firstGlyph + 1].position.x);
}

TEST_F(TextTest, RichRunsColourTheirGlyphsAndTheBranchAlphaFadesAll) {
    Text* text = MakeText({{"text", "ab<color=#00ff00>cd</color>"}, {"color", "#ffffffff"}, {"outlineWidth", 0}});
    text->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const WidgetDrawList list = DrawList();
    // The tags give no glyphs, and without a rim only a, b, c and d remain. The group's 0.5
    // multiplies both the base colour's alpha and that of the green run.
    ASSERT_EQ(list.glyphs.size(), 4u);
    EXPECT_EQ(list.glyphs[0].color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(list.glyphs[3].color, Color(0, 1, 0, 0.5f));
}

TEST_F(TextTest, RelayoutOnlyFollowsChangesAndMeasuresPreferredSize) {
    Text* text = MakeText({{"text", "Lucky draw"}, {"fontSize", 50}, {"wrap", false}});
    const float width = text->preferredWidth();
    EXPECT_GT(width, 100.0f);
    const TextLayout* before = &text->layout();
    // Copied as a number, because the layout may be rebuilt in place once the size changes.
    const float firstX = before->glyphs().front().position.x;
    // Plain fields are written with no call to tell the text, so it has to notice the change when
    // next asked. Widening by 200 around a centred pivot moves the left edge from 300 to 400 units
    // left of it, and the first glyph must follow.
    text->rectTransform()->sizeDelta = {800, 200};
    EXPECT_NE(text->layout().glyphs().front().position.x, firstX);
    text->SetText("Lucky draw x2");
    EXPECT_GT(text->preferredWidth(), width);
    // Thirteen characters at half the size still come out narrower than the original ten at full
    // size.
    text->fontSize = 25;
    EXPECT_LT(text->preferredWidth(), width);
}

TEST_F(TextTest, LightLettersGetADarkRimUnderThemAndDarkOnesNone) {
    struct Case {
        const char* name;
        nlohmann::json settings;
        float rim;  // expected width; 0 for none
        // Compared only when a rim is expected; in the cases with width 0 it is a filler.
        Color rimColor;
    };
    // The first three cases leave the rim to the letter colour; the last two show that scene
    // settings override that choice, both to remove the rim and to recolour it.
    const Case cases[] = {
        {"light letters, a dark rim", {{"color", "#FFFFFF"}, {"fontSize", 50}}, 4.0f, Text::kDarkRim},
        {"dark letters, a light rim", {{"color", "#2E3F66"}, {"fontSize", 50}}, 4.0f, Text::kLightRim},
        {"letters of middle brightness, none", {{"color", "#C03030"}, {"fontSize", 50}}, 0.0f, Text::kDarkRim},
        {"switched off", {{"color", "#FFFFFF"}, {"fontSize", 50}, {"outlineWidth", 0}}, 0.0f, Text::kDarkRim},
        {"set by the scene",
         {{"color", "#2E3F66"}, {"fontSize", 50}, {"outlineWidth", 3}, {"outlineColor", "#FF0000"}},
         3.0f,
         Color(1, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json settings = c.settings;
        settings["text"] = "Spin";
        Text* text = MakeText(settings);
        EXPECT_FLOAT_EQ(text->RimWidth(), c.rim);
        const WidgetDrawList list = DrawList();
        const std::size_t letters = text->layout().glyphs().size();
        ASSERT_GT(letters, 0u);
        if (c.rim == 0.0f) {
            EXPECT_EQ(list.items.size(), 1u);
        } else {
            // The rim comes first (under the letters): the letters eight times around their place.
            ASSERT_EQ(list.items.size(), 2u);
            // If Spin gives four glyphs, the rim item holds 32 and the letter item 4.
            EXPECT_EQ(list.items[0].glyphCount, letters * 8);
            EXPECT_EQ(list.items[1].glyphCount, letters);
            const WidgetGlyph& letter = list.glyphs[list.items[1].firstGlyph];
            // Relies on the rim's first copy being one shifted to the left of the first letter.
            const WidgetGlyph& rimLeft = list.glyphs[list.items[0].firstGlyph];
            EXPECT_EQ(rimLeft.glyphIndex, letter.glyphIndex);
            EXPECT_EQ(rimLeft.color, c.rimColor);
            EXPECT_LT(rimLeft.position.x, letter.position.x);
        }
        // Hides this case's whole canvas; otherwise its items would be counted in the next case's
        // draw list.
        text->gameObject()->transform()->parent()->gameObject()->SetActive(false);
    }
}

TEST_F(TextTest, BadSceneSettingsAreReportedAndDefaulted) {
    Text* text =
        MakeText({{"text", "ok"}, {"alignment", "Middle"}, {"fontStyle", "Italic"}, {"verticalOverflow", 3}});
    EXPECT_EQ(text->alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(text->fontStyle, FontStyle::Normal);
    // One error for each of the three bad values; at least, so that further log lines do no harm.
    EXPECT_GE(log.Count(Debug::Level::Error), 3);
    EXPECT_FALSE(text->raycastTarget);
}

// A keyed text on an object with a Text widget shows its word there, and follows the language.
class KeyedTextTest : public LanguageTestContext {};

TEST_F(KeyedTextTest, AKeyedTextFillsTheTextWidgetOnItsObject) {
    // This list is static and outlives a single test, so it is emptied before this test adds its
    // own text.
    LanguageText::textObjList.clear();
    LanguageCtrl::Init();
    GameObject* object = GameObject::Create("Coins");
    Text* widget = object->AddComponent<Text>();
    LanguageText* keyed = object->AddComponent<LanguageText>();
    keyed->Read(ComponentData(nlohmann::json{{"key", 101}}));
    Step();
    EXPECT_EQ(widget->text(), "Coins");
    // No Step follows, so the widget must have the Thai word as soon as the call returns.
    LanguageCtrl::sInstance->ChangeLanguage(static_cast<int>(GameLanguage::Thai));
    EXPECT_EQ(widget->text(), "เหรียญ");
    EXPECT_FALSE(Logged(Debug::Level::Error, "has ERROR"));
}
