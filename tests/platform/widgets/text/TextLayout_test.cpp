/*
 * Lays out sample texts with the installed fonts and checks how they are broken, shaped, sized and
 * placed. SetText takes the text and its style, after which the shaped glyphs and the preferred
 * sizes can be read. Arrange then applies a TextSettings to a rect and gives the lines, the placed
 * glyphs, the chosen font size and the block size. Many expected values are not fixed numbers but
 * are measured from a layout or stated as relations, such as one size larger no longer fitting.
 * Line ranges and glyph clusters are byte offsets into the UTF-8 text.
 */
#include "platform/widgets/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/text/LineBreaker.h"
#include "platform/widgets/text/Utf8.h"

namespace {

TextSettings Settings(float size, TextAnchor alignment = TextAnchor::UpperLeft) {
    TextSettings s;
    s.fontSize = size;
    s.alignment = alignment;
    return s;
}

// Cuts each line out of plainText by its byte range, with end exclusive. The pieces hold what the
// layout assigned to the line, including trailing spaces, so joining them shows whether a
// character was lost.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines())
        out.push_back(layout.plainText().substr(line.begin, line.end - line.begin));
    return out;
}

// Needed because a wrapped line keeps the space it broke at in its range, while its width leaves
// that space out.
std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Measures on a layout of its own, so the layout under test keeps its text and its arrangement.
float WidthOf(const std::string& text, float size) {
    TextLayout measure;
    measure.SetText(text, false, FontStyle::Normal);
    return measure.PreferredWidth(size);
}

class TextLayoutTest : public ::testing::Test {
protected:
    // Both the Latin and the Thai font must be there, since widths and glyph ids come from them.
    // Without one of them the tests are skipped rather than failed.
    void SetUp() override {
        if (!FontLibrary::Shared().Available(FontLibrary::kSansRegular) ||
            !FontLibrary::Shared().Available(FontLibrary::kThaiRegular))
            GTEST_SKIP() << "the Noto fonts are not installed (scripts/setup installs fonts-noto-core)";
    }
};

}  // namespace

TEST_F(TextLayoutTest, EnglishWrapsGreedilyAtSpaces) {
    const std::string text = "Collect five keys of each level to open the golden chest and win coins";
    TextLayout layout;
    layout.SetText(text, false, FontStyle::Normal);
    const float width = 400.0f;
    layout.Arrange(Settings(40), Rect(0, 0, width, 1000));
    const std::vector<std::string> lines = LineTexts(layout);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i];
        EXPECT_LE(layout.lines()[i].width, width) << lines[i];
        // The line's range ends with the space it broke at, but its width is that of the trimmed
        // text, so a trailing space cannot push a line over the limit.
        EXPECT_NEAR(layout.lines()[i].width, WidthOf(Trimmed(lines[i]), 40), 0.5f) << lines[i];
        // Each line starts a word, and the next word would not have fitted on it.
        EXPECT_NE(lines[i].front(), ' ');
        if (i + 1 < lines.size()) {
            const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
            // Proves the wrapping is greedy: lines[i] still ends with its space, so adding the
            // next line's first word rebuilds what would have stood on this line, and that has to
            // be wider than 400.
            EXPECT_GT(WidthOf(lines[i] + next, 40), width) << lines[i] << "|" << next;
        }
    }
    EXPECT_EQ(joined, text);
    // Lines go down the rect one line height apart.
    const float step = layout.lines()[0].baseline - layout.lines()[1].baseline;
    // Baselines get smaller down the rect because y points up, so the step is the upper baseline
    // minus the lower one. It is larger than the font size of 40.
    EXPECT_GT(step, 40.0f);
    EXPECT_NEAR(layout.lines()[1].baseline - layout.lines()[2].baseline, step, 1e-3f);
}

TEST_F(TextLayoutTest, LineBreaksAndAWordLongerThanTheLine) {
    TextLayout layout;
    // The two line breaks in a row must leave an empty line between them, and the long word has no
    // space to break at, so it has to be split inside to stay within 250.
    layout.SetText("Level up!\n\nSupercalifragilisticexpialidocious", false, FontStyle::Normal);
    layout.Arrange(Settings(40), Rect(0, 0, 250, 1000));
    const std::vector<std::string> lines = LineTexts(layout);
    // Four lines means "Level up!", the empty line and at least two pieces of the long word. The
    // newline characters belong to no line's text.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Level up!");
    EXPECT_EQ(lines[1], "");
    std::string word;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        word += lines[i];
        EXPECT_LE(layout.lines()[i].width, 250.0f);
        EXPECT_FALSE(lines[i].empty());
    }
    EXPECT_EQ(word, "Supercalifragilisticexpialidocious");
}

TEST_F(TextLayoutTest, ThaiShapesWithTheThaiFontIntoWholeClusters) {
    const std::string text = "กำไร";
    TextLayout layout;
    layout.SetText(text, false, FontStyle::Normal);
    const std::vector<ShapedGlyph>& glyphs = layout.shapedGlyphs();
    // At least one glyph per character is asked for, not exactly one, because shaping may draw one
    // Thai character with several glyphs.
    ASSERT_GE(glyphs.size(), Utf8::CodePointCount(text));
    std::uint32_t previous = 0;
    for (const ShapedGlyph& g : glyphs) {
        EXPECT_EQ(g.fontId, FontLibrary::kThaiRegular);
        EXPECT_NE(g.glyph, 0u) << "a Thai letter came out as the missing-glyph box";
        EXPECT_GE(g.cluster, previous);
        // Each of these Thai letters takes three bytes in UTF-8, so the four characters start at
        // bytes 0, 3, 6 and 9. A cluster that is not a multiple of 3 would point into the middle
        // of a letter.
        EXPECT_EQ(g.cluster % 3, 0u) << "clusters start on whole characters";
        previous = g.cluster;
    }
    // The last glyph draws "ร", the fourth character.
    EXPECT_EQ(glyphs.back().cluster, 9u);
    // Latin text next to Thai goes to the Latin font.
    TextLayout mixed;
    mixed.SetText("x2 กำไร", false, FontStyle::Bold);
    EXPECT_EQ(mixed.shapedGlyphs().front().fontId, FontLibrary::kSansBold);
    EXPECT_EQ(mixed.shapedGlyphs().back().fontId, FontLibrary::kThaiBold);
}

TEST_F(TextLayoutTest, ThaiWrapsBetweenWordsOnly) {
    // "I love the Thai language": ฉัน | รัก | ภาษา | ไทย, written without spaces.
    const std::string text = "ฉันรักภาษาไทย";
    std::vector<std::size_t> breaks;
    LineBreaker::SoftBreaks(text, 0, text.size(), breaks);
    // Byte offsets where a new word starts: three letters of three bytes give 9, three more give
    // 18, and four more give 30. The end of the text, 39, is not reported as a break.
    const std::vector<std::size_t> words = {9, 18, 30};
    EXPECT_EQ(breaks, words);

    TextLayout layout;
    layout.SetText(text, false, FontStyle::Normal);
    const float whole = layout.PreferredWidth(40);
    // Six tenths of the full width forces at least one wrap, whatever the font's exact widths are.
    layout.Arrange(Settings(40), Rect(0, 0, whole * 0.6f, 1000));
    ASSERT_GE(layout.lines().size(), 2u);
    for (const TextLine& line : layout.lines()) {
        if (line.begin == 0) continue;
        EXPECT_NE(std::find(words.begin(), words.end(), line.begin), words.end()) << line.begin;
    }
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheRect) {
    TextLayout layout;
    layout.SetText("Spin", false, FontStyle::Normal);
    // The rect is centred on the origin, with its right edge at x = 200 and its bottom at y =
    // -100, so a centred line starts at minus half its width.
    const Rect rect(-200, -100, 400, 200);
    layout.Arrange(Settings(50, TextAnchor::MiddleCenter), rect);
    ASSERT_EQ(layout.lines().size(), 1u);
    const TextLine& line = layout.lines()[0];
    EXPECT_NEAR(layout.glyphs().front().position.x, -line.width / 2, 2.0f);
    // The block's top is the baseline plus the ascender, which is stored per unit of font size and
    // so is multiplied by 50. For a centred block that top lies half the block height above 0.
    const float blockTop =
        line.baseline + FontLibrary::Shared().extents(FontLibrary::kSansRegular).ascender * 50;
    EXPECT_NEAR(blockTop - layout.blockSize().y / 2, 0.0f, 1e-3f);

    layout.Arrange(Settings(50, TextAnchor::LowerRight), rect);
    EXPECT_NEAR(layout.glyphs().front().position.x + layout.lines()[0].width, 200.0f, 2.0f);
    // A block resting on the bottom edge has its top at -100 plus its height, and the baseline
    // must lie below that top.
    EXPECT_LT(layout.lines()[0].baseline, -100.0f + layout.blockSize().y);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    TextLayout layout;
    layout.SetText("Watch a video to double your reward", false, FontStyle::Normal);
    TextSettings s = Settings(40);
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 60;
    const Rect small(0, 0, 300, 120);
    layout.Arrange(s, small);
    const float fitted = layout.fontSize();
    // Strictly between the two bounds, so the size came from the search and not from minSize or
    // maxSize.
    EXPECT_GT(fitted, 10.0f);
    EXPECT_LT(fitted, 60.0f);
    EXPECT_LE(layout.blockSize().y, small.height + 1e-3f);
    // One size larger does not fit.
    EXPECT_GT(layout.PreferredHeight(fitted + 1, small.width, 1.0f), small.height);

    // With room to spare the size stops at maxSize, above the 40 set in fontSize.
    layout.Arrange(s, Rect(0, 0, 2000, 500));
    EXPECT_EQ(layout.fontSize(), 60.0f);
}

TEST_F(TextLayoutTest, TruncatingDropsTheLinesBelowTheRect) {
    TextLayout layout;
    layout.SetText("one\ntwo\nthree\nfour", false, FontStyle::Normal);
    TextSettings s = Settings(40);
    s.truncate = true;
    // The height of all four lines halved gives a rect with room for exactly two of them.
    const float twoLines = layout.PreferredHeight(40, -1, 1.0f) / 2.0f;
    layout.Arrange(s, Rect(0, 0, 500, twoLines));
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"one", "two"}));
    s.truncate = false;
    layout.Arrange(s, Rect(0, 0, 500, twoLines));
    EXPECT_EQ(layout.lines().size(), 4u);
}

TEST_F(TextLayoutTest, ShrinkToFitMakesOnlyTextsTooBigForTheirRectSmaller) {
    struct Case {
        const char* name;
        const char* text;
        bool wrap;
        // With the set size of 40, the floor is 20. Even when the text still overflows there, the
        // size goes no lower.
        Rect rect;
        // The size expected: the set 40, below it but fitting, or the floor of half the size.
        enum { Kept, Shrunk, Floor } expect;
    };
    const Case cases[] = {
        {"fits as it is", "Ready", false, Rect(0, 0, 400, 80), Case::Kept},
        {"one line too wide", "Ready in 45s", false, Rect(0, 0, 150, 80), Case::Shrunk},
        {"wrapped lines too tall", "Raise the side walls for fifty seconds", true, Rect(0, 0, 300, 60),
         Case::Shrunk},
        {"cannot fit at half size", "Bereit in 45s", false, Rect(0, 0, 40, 80), Case::Floor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayout layout;
        layout.SetText(c.text, false, FontStyle::Normal);
        TextSettings s = Settings(40);
        s.wrap = c.wrap;
        s.shrinkToFit = true;
        layout.Arrange(s, c.rect);
        if (c.expect == Case::Kept) {
            EXPECT_EQ(layout.fontSize(), 40.0f);
        }
        if (c.expect == Case::Floor) {
            EXPECT_EQ(layout.fontSize(), 20.0f);
        }
        if (c.expect == Case::Shrunk) {
            EXPECT_LT(layout.fontSize(), 40.0f);
            EXPECT_GT(layout.fontSize(), 20.0f);
            EXPECT_LE(layout.blockSize().x, c.rect.width + 1e-3f);
            EXPECT_LE(layout.blockSize().y, c.rect.height + 1e-3f);
            // Not made smaller than needed: a little larger no longer fits.
            TextSettings larger = s;
            larger.fontSize = layout.fontSize() + 1.0f;
            // Turned off so that the layout keeps the size it is given. With it on, Arrange would
            // shrink the text again and the check for a tight fit would prove nothing.
            larger.shrinkToFit = false;
            layout.Arrange(larger, c.rect);
            EXPECT_TRUE(layout.blockSize().x > c.rect.width || layout.blockSize().y > c.rect.height);
        }
    }
    // Without the setting a text runs past its rect at its own size.
    TextLayout layout;
    layout.SetText("Ready in 45s", false, FontStyle::Normal);
    TextSettings plain = Settings(40);
    plain.wrap = false;
    layout.Arrange(plain, Rect(0, 0, 150, 80));
    EXPECT_EQ(layout.fontSize(), 40.0f);
    EXPECT_GT(layout.blockRect().width, 150.0f);
}
