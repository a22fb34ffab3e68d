/*
 * Checks that colour markup is split into plain text and coloured spans, and that broken markup
 * stays visible. The tests turn spans back into pieces of text, so expectations read as words
 * instead of offsets. Text outside a tag pair gets no span.
 */
#include "platform/widgets/text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ColourRun {
    std::string text;
    Color color;
};

// Offsets count in the plain text, after the tags are gone, and the end is exclusive. In
// "1,200/5,000 pts" the first run is 0 to 5, and the slash at 5 belongs to neither.
std::vector<ColourRun> Runs(const RichText::Result& r) {
    std::vector<ColourRun> runs;
    for (const RichText::Span& s : r.spans)
        runs.push_back({r.plain.substr(s.begin, s.end - s.begin), s.color});
    return runs;
}

// The channels of f6e84f in decimal: f6 is 246, e8 is 232 and 4f is 79.
constexpr Color kGold{246 / 255.0f, 232 / 255.0f, 79 / 255.0f, 1.0f};

}  // namespace

TEST(RichText, ColourRunsOfSixAndEightDigits) {
    const RichText::Result r =
        RichText::Parse("<color=#f6e84fff>1,200</color>/<color=#00FF0080>5,000 pts</color>");
    EXPECT_EQ(r.plain, "1,200/5,000 pts");
    const std::vector<ColourRun> runs = Runs(r);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "1,200");
    EXPECT_EQ(runs[0].color, kGold);
    EXPECT_EQ(runs[1].text, "5,000 pts");
    // The last two digits are the alpha: hex 80 is 128 of 255. With six digits the alpha is 1.
    EXPECT_NEAR(runs[1].color.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(RichText::Parse("Won <color=#f6e84f>$0.50</color>!").spans[0].color, kGold);
}

TEST(RichText, TheInnermostColourWinsAndTheOuterOneResumes) {
    const RichText::Result r = RichText::Parse("<color=#ff0000>a<color=#00ff00>b</color>c</color>d");
    EXPECT_EQ(r.plain, "abcd");
    const std::vector<ColourRun> runs = Runs(r);
    // The outer run is cut in two by the inner one, and d lies outside both, which leaves a, b and
    // c.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color, Color(0, 1, 0, 1));
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].color, Color(1, 0, 0, 1));
}

TEST(RichText, BrokenMarkupShowsInsteadOfHidingText) {
    struct Case {
        const char* markup;
        const char* plain;
        std::size_t spans;
    };
    // A closing tag pairs with the nearest opening before it. In the nested case the green pair
    // closes around y, so the red opening is left over as text and x gets no span.
    const Case cases[] = {
        // An opening tag that is never closed stays as written.
        {"<color=#ff0000>Jackpot", "<color=#ff0000>Jackpot", 0},
        // So does a closing tag that opens nothing.
        {"100</color> coins", "100</color> coins", 0},
        // A matched pair with an unreadable colour (seven digits) keeps the colour around it.
        {"<color=#fffffff>5 keys</color>", "5 keys", 0},
        // The closed part of a half-closed nest works; the extra opening stays.
        {"<color=#ff0000>x<color=#00ff00>y</color>", "<color=#ff0000>xy", 1},
        // Not a tag at all.
        {"a < b > c <color", "a < b > c <color", 0},
        {"<COLOR=#FF0000>big</COLOR>", "big", 1},
    };
    for (const Case& c : cases) {
        const RichText::Result r = RichText::Parse(c.markup);
        EXPECT_EQ(r.plain, c.plain) << c.markup;
        EXPECT_EQ(r.spans.size(), c.spans) << c.markup;
    }
}

TEST(RichText, ColourValues) {
    EXPECT_EQ(RichText::ParseColor("#0C7325"), Color(12 / 255.0f, 115 / 255.0f, 37 / 255.0f, 1.0f));
    // A colour needs the leading #, exactly six or eight digits, and hex digits only. The next
    // inputs break these rules in turn: five digits, a G among eight, and a colour name.
    EXPECT_FALSE(RichText::ParseColor("0C7325"));
    EXPECT_FALSE(RichText::ParseColor("#0C732"));
    EXPECT_FALSE(RichText::ParseColor("#0C7325G0"));
    EXPECT_FALSE(RichText::ParseColor("red"));
}
