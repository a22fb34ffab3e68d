// Text layout in three steps. SetText reads the colour markup, splits the plain text into paragraphs at
// "\n", shapes each paragraph once (sizes in ems) and turns its soft breaks into glyph indices. Arrange
// then breaks each paragraph greedily: a line takes as many break-to-break pieces as fit the width
// (trailing spaces do not count), and a piece wider than a whole line is cut at the last cluster boundary
// that fits. Lines are stacked from the first baseline (ascent below the block's top) one line height
// apart, aligned, and optionally truncated to the rect's height.
#include "platform/widgets/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/text/LineBreaker.h"
#include "platform/widgets/text/Utf8.h"

// The results of the last Arrange stay as they were, so glyphs and lines describe the old text
// until Arrange runs again.
void TextLayout::SetText(std::string_view text, bool richText, FontStyle style) {
    mSpans.clear();
    if (richText) {
        RichText::Result parsed = RichText::Parse(text);
        mPlain = std::move(parsed.plain);
        mSpans = std::move(parsed.spans);
    } else {
        mPlain.assign(text);
    }
    mShaped.clear();
    mPen.clear();
    mParagraphs.clear();
    // Line metrics come from the Latin font alone, so Thai glyphs in a line do not change its
    // height.
    mExtents = FontLibrary::Shared().extents(FontLibrary::LatinFont(style));
    std::vector<std::size_t> breaks;
    std::size_t begin = 0;
    // Runs once more than there are newlines: "a\n" gives two paragraphs, the second empty, and an
    // empty text gives one. Blank lines thus keep their height.
    while (true) {
        std::size_t end = mPlain.find('\n', begin);
        const bool last = end == std::string::npos;
        if (last) end = mPlain.size();
        Paragraph p;
        p.begin = begin;
        // "\r\n" ends a line as "\n" does.
        p.end = end > begin && mPlain[end - 1] == '\r' ? end - 1 : end;
        p.firstGlyph = mShaped.size();
        TextShaper::Shape(mPlain, p.begin, p.end, style, mShaped);
        p.glyphCount = mShaped.size() - p.firstGlyph;
        p.penBase = mPen.size();
        // The pen restarts at 0 in each paragraph, and entry g is where glyph g begins. Advances
        // of 0.5 and 0.6 store 0, 0.5 and 1.1, so any range's width is one subtraction.
        float pen = 0.0f;
        for (std::size_t g = p.firstGlyph; g < mShaped.size(); ++g) {
            mPen.push_back(pen);
            pen += mShaped[g].advance;
        }
        mPen.push_back(pen);  // the paragraph's end
        LineBreaker::SoftBreaks(mPlain, p.begin, p.end, breaks);
        // Breaks arrive as byte offsets and are stored as the first glyph whose cluster is at or
        // after the offset, so a break always falls between clusters. Breaks before the first
        // glyph, past the last, or landing on the glyph just stored are dropped. Since g only
        // moves forward, the offsets must be in ascending order.
        std::size_t g = 0;
        for (std::size_t offset : breaks) {
            while (g < p.glyphCount && mShaped[p.firstGlyph + g].cluster < offset)
                ++g;
            if (g > 0 && g < p.glyphCount && (p.breaks.empty() || p.breaks.back() != g))
                p.breaks.push_back(g);
        }
        mParagraphs.push_back(std::move(p));
        if (last) break;
        begin = end + 1;
    }
}

bool TextLayout::IsSpaceGlyph(const ShapedGlyph& g) const {
    // Keeps the read inside the text when a glyph's cluster lies at or past its end.
    if (g.cluster >= mPlain.size()) return false;
    std::size_t at = g.cluster;
    return LineBreaker::IsSpace(Utf8::Next(mPlain, at));
}

// Steps back over trailing space glyphs, then subtracts pen positions. A range of only spaces has
// width 0, so spaces at a wrap point cannot push a line over the limit.
float TextLayout::RangeWidth(const Paragraph& p, std::size_t begin, std::size_t end) const {
    std::size_t last = end;
    while (last > begin && IsSpaceGlyph(mShaped[p.firstGlyph + last - 1]))
        --last;
    return mPen[p.penBase + last] - mPen[p.penBase + begin];
}

void TextLayout::BreakParagraph(std::size_t index, float fontSize, float width,
                                std::vector<Span>& out) const {
    const Paragraph& p = mParagraphs[index];
    // Compares in ems, so the shaped widths serve for every size: 360 units at size 36 is a limit
    // of 10 ems. The small allowance stops rounding from wrapping a line that fits exactly. A
    // width of 0 or less means no wrapping.
    const float limit = width > 0.0f ? width / fontSize + 1e-4f : -1.0f;
    std::size_t start = 0;
    if (limit < 0.0f || p.glyphCount == 0) {
        out.push_back({index, 0, p.glyphCount, RangeWidth(p, 0, p.glyphCount) * fontSize});
        return;
    }
    // The paragraph's end joins the candidates so the last piece is tested like the others.
    std::vector<std::size_t> candidates = p.breaks;
    candidates.push_back(p.glyphCount);
    std::size_t c = 0;
    std::size_t lastFit = start;
    while (c < candidates.size()) {
        const std::size_t end = candidates[c];
        if (end <= start) {
            ++c;
            continue;
        }
        if (RangeWidth(p, start, end) <= limit) {
            lastFit = end;
            ++c;
            continue;
        }
        // Closes the line at the last break that fitted and tests the same candidate again from
        // there, which is why c stays put. With breaks 4 and 9 in 12 glyphs and room for 10,
        // candidate 12 fails, [0, 9) is stored, and 12 is retried from 9.
        if (lastFit > start) {
            out.push_back({index, start, lastFit, RangeWidth(p, start, lastFit) * fontSize});
            start = lastFit;
            continue;
        }
        // One piece wider than the line: cut it at the last cluster boundary that fits (at least one
        // cluster).
        std::size_t cut = start + 1;
        // Takes the first cluster whole even if it is wider than the line. Without this minimum,
        // start would not move and the loop would not end.
        while (cut < end && mShaped[p.firstGlyph + cut].cluster == mShaped[p.firstGlyph + cut - 1].cluster)
            ++cut;
        for (std::size_t g = cut + 1; g < end; ++g) {
            if (mShaped[p.firstGlyph + g].cluster == mShaped[p.firstGlyph + g - 1].cluster) continue;
            if (RangeWidth(p, start, g) > limit) break;
            cut = g;
        }
        out.push_back({index, start, cut, RangeWidth(p, start, cut) * fontSize});
        start = cut;
        lastFit = start;
    }
    // The loop stores a line only on overflow, so the line still open at the end is added here.
    // Nothing is added when a cut has already used up the last glyph.
    if (start < p.glyphCount || out.empty() || out.back().paragraph != index)
        out.push_back({index, start, p.glyphCount, RangeWidth(p, start, p.glyphCount) * fontSize});
}

void TextLayout::BreakLines(float fontSize, float width, std::vector<Span>& out) const {
    out.clear();
    for (std::size_t i = 0; i < mParagraphs.size(); ++i)
        BreakParagraph(i, fontSize, width, out);
}

// The descender is subtracted, so it counts as negative below the baseline: 0.9, -0.2 and a gap of
// 0.1 give 1.2 ems, or 24 units at size 20.
float TextLayout::LineHeight(float fontSize, float lineSpacing) const {
    return (mExtents.ascender - mExtents.descender + mExtents.lineGap) * fontSize * lineSpacing;
}

// Only the steps between lines carry the gap and spacing: three lines are one ascent-to-descent
// height plus two line heights, so spacing leaves a single line unchanged.
float TextLayout::BlockHeight(std::size_t lines, float fontSize, float lineSpacing) const {
    if (lines == 0) return 0.0f;
    return (mExtents.ascender - mExtents.descender) * fontSize +
           static_cast<float>(lines - 1) * LineHeight(fontSize, lineSpacing);
}

// Finds the first run starting after offset; the run before it is the only one that can hold the
// offset. This relies on runs being sorted and not overlapping. The pointer is into mSpans, so it
// must not be kept across SetText.
const Color* TextLayout::ColorAt(std::size_t offset) const {
    auto it = std::upper_bound(mSpans.begin(), mSpans.end(), offset,
                               [](std::size_t o, const RichText::Span& s) { return o < s.begin; });
    if (it == mSpans.begin()) return nullptr;
    --it;
    return offset < it->end ? &it->color : nullptr;
}

float TextLayout::PreferredWidth(float fontSize) const {
    float widest = 0.0f;
    for (const Paragraph& p : mParagraphs)
        widest = std::max(widest, RangeWidth(p, 0, p.glyphCount) * fontSize);
    return widest;
}

float TextLayout::PreferredHeight(float fontSize, float width, float lineSpacing) const {
    std::vector<Span> spans;
    BreakLines(fontSize, width, spans);
    return BlockHeight(spans.size(), fontSize, lineSpacing);
}

// With truncation the height is not tested, since Arrange drops the surplus lines. Widths still
// matter for unwrapped lines and for a single cluster wider than the rect.
bool TextLayout::Fits(const TextSettings& s, const Rect& rect, float fontSize, float wrapWidth,
                      std::vector<Span>& spans) const {
    BreakLines(fontSize, wrapWidth, spans);
    if (!s.truncate && BlockHeight(spans.size(), fontSize, s.lineSpacing) > rect.height + 1e-3f) return false;
    for (const Span& line : spans)
        if (line.width > rect.width + 1e-3f) return false;
    return true;
}

// Best fit searches whole sizes between its bounds; shrinking to fit searches below the set size only
// when that size does not fit, so texts that fit keep exactly the size they were given.
float TextLayout::FittedSize(const TextSettings& s, const Rect& rect, float wrapWidth,
                             std::vector<Span>& spans) const {
    float size = std::max(s.fontSize, 0.0f);
    if (s.bestFit) {
        // Bounds in the wrong order collapse to the smaller one: minSize 40 and maxSize 10 try
        // only size 10.
        const int lo = std::max(1, std::min(s.minSize, s.maxSize));
        int best = lo;
        int a = lo;
        int b = std::max(lo, s.maxSize);
        // Binary search, which counts on every size below a fitting one fitting too. From 10 to 40
        // it tries 25 first, then 33 if that fits or 17 if not.
        while (a <= b) {
            const int mid = (a + b) / 2;
            // Truncation is off here so that height limits the size; otherwise lines that could be
            // dropped would let the text grow.
            if (Fits({.truncate = false, .lineSpacing = s.lineSpacing}, rect, static_cast<float>(mid), wrapWidth,
                     spans)) {
                best = mid;
                a = mid + 1;
            } else {
                b = mid - 1;
            }
        }
        return static_cast<float>(best);
    }
    if (!s.shrinkToFit || size <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f || mShaped.empty() ||
        Fits(s, rect, size, wrapWidth, spans))
        return size;
    // hi is known not to fit, while lo is accepted untested: the text gets about this size even if
    // it still overflows.
    float lo = size * TextSettings::kShrinkFloor;
    float hi = size;
    // Each step halves the gap: size 36 starts at 18 to 36 and is within a quarter unit after
    // seven steps.
    for (int step = 0; step < 12 && hi - lo > 0.25f; ++step) {
        const float mid = (lo + hi) * 0.5f;
        if (Fits(s, rect, mid, wrapWidth, spans))
            lo = mid;
        else
            hi = mid;
    }
    // Rounds down to a quarter, 23.9 to 23.75, because rounding up could pass the largest size
    // that fitted.
    return std::floor(lo * 4.0f) / 4.0f;
}

void TextLayout::Arrange(const TextSettings& s, const Rect& rect) {
    mGlyphs.clear();
    mLines.clear();
    mBlockRect = {};
    const float wrapWidth = s.wrap ? std::max(rect.width, 0.0f) : -1.0f;
    std::vector<Span> spans;
    const float size = FittedSize(s, rect, wrapWidth, spans);
    mFontSize = size;
    if (size <= 0.0f) {
        mBlockSize = {};
        return;
    }
    // The search leaves spans holding the lines of the last size it tried, which may not be the
    // chosen one, so they are broken again.
    BreakLines(size, wrapWidth, spans);
    std::size_t shown = spans.size();
    // Drops lines from the bottom; a rect too short for one line shows none. Alignment below uses
    // the height of the remaining lines.
    if (s.truncate) {
        while (shown > 0 && BlockHeight(shown, size, s.lineSpacing) > rect.height + 1e-3f)
            --shown;
    }
    const float blockHeight = BlockHeight(shown, size, s.lineSpacing);
    // Relies on TextAnchor's order, three columns per row: MiddleRight is 5, so column 2 and row
    // 1.
    const int column = static_cast<int>(s.alignment) % 3;
    const int row = static_cast<int>(s.alignment) / 3;
    float top = rect.yMax();
    if (row == 1) top = rect.center().y + blockHeight * 0.5f;
    if (row == 2) top = rect.yMin() + blockHeight;
    const float lineHeight = LineHeight(size, s.lineSpacing);
    float widest = 0.0f;
    for (std::size_t i = 0; i < shown; ++i) {
        const Span& line = spans[i];
        const Paragraph& p = mParagraphs[line.paragraph];
        const float baseline = top - mExtents.ascender * size - static_cast<float>(i) * lineHeight;
        float x = rect.xMin();
        if (column == 1) x = rect.center().x - line.width * 0.5f;
        if (column == 2) x = rect.xMax() - line.width;
        widest = std::max(widest, line.width);
        TextLine laid;
        // A line ends where the next one's first cluster begins, so its byte range includes
        // trailing spaces that its width leaves out.
        laid.begin = line.begin < p.glyphCount ? mShaped[p.firstGlyph + line.begin].cluster : p.end;
        laid.end = line.end < p.glyphCount ? mShaped[p.firstGlyph + line.end].cluster : p.end;
        laid.width = line.width;
        laid.baseline = baseline;
        mLines.push_back(laid);
        const std::size_t penBase = p.penBase;
        const float penStart = mPen[penBase + line.begin];
        for (std::size_t g = line.begin; g < line.end; ++g) {
            const ShapedGlyph& shaped = mShaped[p.firstGlyph + g];
            // Spaces produce no glyph, but their advance is already in the pen positions of the
            // glyphs after them.
            if (IsSpaceGlyph(shaped)) continue;
            LaidGlyph glyph;
            glyph.fontId = shaped.fontId;
            glyph.glyph = shaped.glyph;
            glyph.position = {x + (mPen[penBase + g] - penStart + shaped.xOffset) * size,
                              baseline + shaped.yOffset * size};
            // The cluster's first byte decides the colour, so glyphs of one cluster share it.
            if (const Color* c = ColorAt(shaped.cluster)) {
                glyph.hasColor = true;
                glyph.color = *c;
            }
            mGlyphs.push_back(glyph);
        }
    }
    mBlockSize = {widest, blockHeight};
    if (shown > 0) {
        float left = rect.xMin();
        if (column == 1) left = rect.center().x - widest * 0.5f;
        if (column == 2) left = rect.xMax() - widest;
        mBlockRect = Rect(left, top - blockHeight, widest, blockHeight);
    }
}
