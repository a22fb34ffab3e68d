#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/widgets/FontLibrary.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/text/RichText.h"
#include "platform/widgets/text/TextShaper.h"

// The nine places a block of text can sit in its rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How a text is laid out (sizes in canvas units).
struct TextSettings {
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wrap lines at the rect's width; otherwise lines run past it.
    bool wrap = true;
    // Drop the lines that do not fit the rect's height; otherwise they run past it.
    bool truncate = false;
    // Pick the largest whole size from minSize to maxSize that fits the rect (minSize when none does).
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // Without best fit: a text too big for its rect (too wide, or too tall where it is not truncated)
    // is made smaller until it fits, down to kShrinkFloor of its size.
    bool shrinkToFit = false;
    static constexpr float kShrinkFloor = 0.5f;
    float lineSpacing = 1.0f;

    bool operator==(const TextSettings&) const = default;
};

// A glyph placed in the text's rect: its origin on the baseline, in widget space (y up). Glyphs of rich
// text runs carry their own colour.
struct LaidGlyph {
    int fontId = 0;
    std::uint32_t glyph = 0;
    Vector2 position;
    bool hasColor = false;
    Color color;
};

// A laid-out line: bytes [begin, end) of the plain text, its width and its baseline.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
    float baseline = 0.0f;
};

// Lays a text out: the markup is read and the text shaped once per text (SetText), then lines are broken
// greedily at the allowed breaks (a word longer than the width is cut between clusters, never inside
// one), aligned and placed for a size and rect (Arrange), which is cheap enough to redo for best fit.
class TextLayout {
public:
    void SetText(std::string_view text, bool richText, FontStyle style);
    const std::string& plainText() const { return mPlain; }
    const std::vector<RichText::Span>& spans() const { return mSpans; }
    const std::vector<ShapedGlyph>& shapedGlyphs() const { return mShaped; }

    void Arrange(const TextSettings& settings, const Rect& rect);
    const std::vector<LaidGlyph>& glyphs() const { return mGlyphs; }
    const std::vector<TextLine>& lines() const { return mLines; }
    // The size used by the last Arrange (the best-fit size when that was asked).
    float fontSize() const { return mFontSize; }
    // Width and height of the last arranged block.
    Vector2 blockSize() const { return mBlockSize; }
    // Where the last arranged block lies in the rect's space: from the top of the first line to the
    // bottom of the last, across the widest line as aligned (empty without lines).
    Rect blockRect() const { return mBlockRect; }

    // The widest paragraph without wrapping, at a size.
    float PreferredWidth(float fontSize) const;
    // The height of the block at a size when wrapped at width (no wrapping when width <= 0).
    float PreferredHeight(float fontSize, float width, float lineSpacing) const;

private:
    struct Paragraph {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t firstGlyph = 0;
        std::size_t glyphCount = 0;
        // Index of the paragraph's first entry in mPen (one more entry than glyphs: the end).
        std::size_t penBase = 0;
        // Soft breaks as glyph indices (relative to firstGlyph).
        std::vector<std::size_t> breaks;
    };
    // A line as a glyph range of one paragraph.
    struct Span {
        std::size_t paragraph = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };

    void BreakLines(float fontSize, float width, std::vector<Span>& out) const;
    bool Fits(const TextSettings& s, const Rect& rect, float fontSize, float wrapWidth,
              std::vector<Span>& spans) const;
    float FittedSize(const TextSettings& s, const Rect& rect, float wrapWidth, std::vector<Span>& spans) const;
    void BreakParagraph(std::size_t index, float fontSize, float width, std::vector<Span>& out) const;
    // Width of glyphs [begin, end) of a paragraph without trailing spaces, at font size 1.
    float RangeWidth(const Paragraph& p, std::size_t begin, std::size_t end) const;
    bool IsSpaceGlyph(const ShapedGlyph& g) const;
    float LineHeight(float fontSize, float lineSpacing) const;
    float BlockHeight(std::size_t lines, float fontSize, float lineSpacing) const;
    const Color* ColorAt(std::size_t offset) const;

    std::string mPlain;
    std::vector<RichText::Span> mSpans;
    std::vector<ShapedGlyph> mShaped;
    // Pen position before each shaped glyph, relative to its paragraph, at font size 1.
    std::vector<float> mPen;
    std::vector<Paragraph> mParagraphs;
    FontLibrary::Extents mExtents;

    std::vector<LaidGlyph> mGlyphs;
    std::vector<TextLine> mLines;
    float mFontSize = 0.0f;
    Vector2 mBlockSize;
    Rect mBlockRect;
};
