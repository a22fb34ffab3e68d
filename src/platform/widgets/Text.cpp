/*
 * Turns a widget's string and settings into glyph draw items. Read loads the scene settings, and
 * nothing is laid out until a measurement or AppendDrawItems asks for it. Both go through Refresh,
 * which keeps the shaped string and its arrangement in mutable members, so const calls can update
 * them. AppendDrawItems then writes up to two items to the draw list, first the rim and then the
 * letters, both from the same laid-out glyphs.
 */
#include "platform/widgets/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentData.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WidgetDrawList.h"
#include "platform/widgets/WidgetNode.h"

namespace {

// ParseAlignment casts an index in this table straight to TextAnchor, so the order must match the
// enum's values: "MiddleCenter" is found at 4 and becomes value 4.
constexpr const char* kAnchorNames[9] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                         "MiddleLeft", "MiddleCenter", "MiddleRight",
                                         "LowerLeft",  "LowerCenter",  "LowerRight"};

}  // namespace

TextAnchor Text::ParseAlignment(const std::string& name, bool& ok) {
    for (int i = 0; i < 9; ++i) {
        if (name == kAnchorNames[i]) {
            ok = true;
            return static_cast<TextAnchor>(i);
        }
    }
    ok = false;
    return TextAnchor::UpperLeft;
}

void Text::Read(const ComponentData& data) {
    Graphic::Read(data);
    mText = data.GetString("text", mText);
    fontSize = data.GetFloat("fontSize", fontSize);
    const std::string style = data.GetString("fontStyle", "Normal");
    // Only "Bold" assigns here; "Normal", a missing setting or an unknown name leaves fontStyle as
    // it was.
    if (style == "Bold") {
        fontStyle = FontStyle::Bold;
    } else if (style != "Normal") {
        data.ReportError("fontStyle", "unknown font style '" + style + "' (Normal or Bold)");
    }
    if (data.Has("alignment")) {
        bool ok = false;
        const std::string name = data.GetString("alignment");
        alignment = ParseAlignment(name, ok);
        if (!ok) data.ReportError("alignment", "unknown alignment '" + name + "'; UpperLeft is used");
    }
    wrap = data.GetBool("wrap", wrap);
    const std::string overflow = data.GetString("verticalOverflow", "Overflow");
    if (overflow == "Truncate") {
        truncate = true;
    } else if (overflow != "Overflow") {
        data.ReportError("verticalOverflow", "unknown overflow '" + overflow + "' (Overflow or Truncate)");
    }
    bestFit = data.GetBool("bestFit", bestFit);
    minSize = data.GetInt("minSize", minSize);
    maxSize = data.GetInt("maxSize", maxSize);
    shrinkToFit = data.GetBool("shrinkToFit", shrinkToFit);
    lineSpacing = data.GetFloat("lineSpacing", lineSpacing);
    richText = data.GetBool("richText", richText);
    outlineColor = data.GetColor("outlineColor", outlineColor);
    // A missing setting keeps the negative default, which lets RimWidth choose. A negative number
    // in the scene becomes 0, which means no rim rather than an automatic one.
    if (data.Has("outlineWidth")) outlineWidth = std::max(0.0f, data.GetFloat("outlineWidth", 0.0f));
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = fontSize;
    s.alignment = alignment;
    s.wrap = wrap;
    s.truncate = truncate;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    s.shrinkToFit = shrinkToFit;
    s.lineSpacing = lineSpacing;
    return s;
}

Rect Text::CurrentRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

void Text::Refresh(const Rect& rect) const {
    if (!mShaped || mShapedText != mText || mShapedRich != richText || mShapedStyle != fontStyle) {
        mLayout.SetText(mText, richText, fontStyle);
        mShaped = true;
        mShapedText = mText;
        mShapedRich = richText;
        mShapedStyle = fontStyle;
        // Newly shaped text has no arrangement yet, so the step below must run even if settings
        // and rect are unchanged.
        mArranged = false;
    }
    const TextSettings settings = Settings();
    if (!mArranged || !(settings == mArrangedSettings) || !(rect == mArrangedRect)) {
        mLayout.Arrange(settings, rect);
        mArranged = true;
        mArrangedSettings = settings;
        mArrangedRect = rect;
    }
}

const TextLayout& Text::layout() const {
    Refresh(CurrentRect());
    return mLayout;
}

// Measures at the fontSize setting, not at the size best fit or shrinking arrived at.
float Text::preferredWidth() const {
    return layout().PreferredWidth(fontSize);
}

float Text::preferredHeight() const {
    const Rect rect = CurrentRect();
    // With wrap off, -1 is passed in place of a width.
    return layout().PreferredHeight(fontSize, wrap ? rect.width : -1.0f, lineSpacing);
}

namespace {

// The weights add up to 1, so white gives 1 and black 0, while pure blue gives only 0.0722 and
// counts as dark. Alpha plays no part.
float Luma(const Color& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

}  // namespace

// Light letters (most of the game's titles and button labels) stand out from light and bright pictures
// only with a dark rim, dark letters from dark pictures only with a light one; letters of middle
// brightness read as they are.
float Text::RimWidth() const {
    if (outlineWidth >= 0.0f) return outlineWidth;
    const float luma = Luma(color);
    if (luma < 0.55f && luma > 0.3f) return 0.0f;
    // The rim grows with the laid-out size but is at least 2 units: size 50 gives 4, size 20 would
    // give 1.6 and gets 2.
    return std::max(2.0f, layout().fontSize() * 0.08f);
}

Color Text::RimColor() const {
    if (outlineColor.a >= 0.0f) return outlineColor;
    // Letters of middle brightness reach this too when the scene sets a width: grey 0.4 is below
    // 0.55 and gets the light rim.
    return Luma(color) >= 0.55f ? kDarkRim : kLightRim;
}

void Text::AppendDrawItems(const WidgetNode& node, const WidgetDrawContext& context,
                           WidgetDrawList& out) const {
    const Color base = DrawColor(node.alpha);
    if (base.a <= 0.0f || mText.empty()) return;
    Refresh(node.rect);
    if (mLayout.glyphs().empty()) return;
    const Affine2 toScreen = context.canvasToScreen * node.toCanvas;
    // Glyphs are rasterised for the canvas scale alone: size 36 at canvasScale 1.5 gives 54
    // pixels. The widget's own scale travels separately in scale and stretches the bitmap.
    const int pixelSize = static_cast<int>(std::lround(mLayout.fontSize() * context.canvasScale));
    if (pixelSize <= 0) return;
    const float scale = node.toCanvas.UniformScale();
    // The rim is the letters drawn eight times around their place in the rim's colour, under them.
    const float d = RimWidth();
    const Color rimColor = RimColor();
    if (d > 0.0f && rimColor.a > 0.0f) {
        // Multiplying by the text's alpha fades the rim along with the letters: 0.85 at half alpha
        // becomes 0.425.
        const Color rim(rimColor.r, rimColor.g, rimColor.b, rimColor.a * base.a);
        // The diagonal steps use 0.7 so that they reach about as far as the straight ones (0.99
        // d).
        const Vector2 offsets[8] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d * 0.7f, -d * 0.7f},
                                    {d * 0.7f, -d * 0.7f}, {-d * 0.7f, d * 0.7f}, {d * 0.7f, d * 0.7f}};
        WidgetDrawItem& item = AddItem(node, context, out);
        item.kind = WidgetDrawItem::Kind::Text;
        item.rect = toScreen.Bounds(node.rect);
        item.rotation = node.toCanvas.RotationDegrees();
        // Taken before any glyph is appended, so it points at this item's first one; five letters
        // then add 40 entries.
        item.firstGlyph = static_cast<std::uint32_t>(out.glyphs.size());
        item.glyphCount = static_cast<std::uint32_t>(mLayout.glyphs().size() * 8);
        for (const Vector2& offset : offsets) {
            for (const LaidGlyph& g : mLayout.glyphs()) {
                WidgetGlyph& glyph = out.glyphs.emplace_back();
                glyph.fontId = g.fontId;
                glyph.glyphIndex = g.glyph;
                glyph.pixelSize = pixelSize;
                glyph.scale = scale;
                // The offset is added before the transform, so the rim's width scales with the
                // widget.
                glyph.position = toScreen.Apply({g.position.x + offset.x, g.position.y + offset.y});
                glyph.color = rim;
            }
        }
    }
    // Added after the rim because items are drawn back to front.
    WidgetDrawItem& item = AddItem(node, context, out);
    item.kind = WidgetDrawItem::Kind::Text;
    item.rect = toScreen.Bounds(node.rect);
    item.rotation = node.toCanvas.RotationDegrees();
    item.firstGlyph = static_cast<std::uint32_t>(out.glyphs.size());
    item.glyphCount = static_cast<std::uint32_t>(mLayout.glyphs().size());
    for (const LaidGlyph& g : mLayout.glyphs()) {
        WidgetGlyph& glyph = out.glyphs.emplace_back();
        glyph.fontId = g.fontId;
        glyph.glyphIndex = g.glyph;
        glyph.pixelSize = pixelSize;
        glyph.scale = scale;
        glyph.position = toScreen.Apply(g.position);
        // A run with its own colour is still multiplied by the tint, and its alpha by the text's:
        // 0.5 in a text at 0.8 shows at 0.4.
        glyph.color =
            g.hasColor ? Color(g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b, g.color.a * base.a)
                       : base;
    }
}
