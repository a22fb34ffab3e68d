#pragma once

#include <string>

#include "platform/widgets/FontLibrary.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/text/TextLayout.h"

// A text widget: a string with "<color=#rrggbb[aa]>" runs and "\n" line breaks, shaped (Thai included)
// and wrapped inside its rect, aligned one of nine ways, optionally sized to fit (best fit). A text that
// would run past its rect at its size (a long word in another language, a growing count) is made smaller
// until it fits, down to half its size, unless "shrinkToFit" is false. The layout
// is redone only when the string, a setting or the rect's size changes. Glyphs are drawn upright even
// when the widget is rotated. It does not catch the pointer unless raycastTarget is set in its scene
// settings.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    // Scene settings: "text", "color", "raycastTarget", "fontSize", "fontStyle" ("Normal"/"Bold"),
    // "alignment" (e.g. "MiddleCenter"), "wrap", "verticalOverflow" ("Overflow"/"Truncate"), "bestFit",
    // "minSize", "maxSize", "shrinkToFit", "lineSpacing", "richText", "outlineColor", "outlineWidth" (a rim
    // of that colour and width in canvas units around every letter). Light letters get a dark rim and
    // dark letters a light one unless the scene sets a width (0 for none), so they read on any picture.
    void Read(const ComponentData& data) override;

    const std::string& text() const { return mText; }
    void SetText(std::string value) { mText = std::move(value); }

    float fontSize = 36.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = false;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    bool shrinkToFit = true;
    float lineSpacing = 1.0f;
    bool richText = true;
    // Unset (alpha below 0): chosen from the letters' colour (RimColor).
    Color outlineColor = Color(0.0f, 0.0f, 0.0f, -1.0f);
    // Below 0: chosen from the letters' colour and size (RimWidth).
    float outlineWidth = -1.0f;

    static constexpr Color kDarkRim = Color(0.08f, 0.05f, 0.16f, 0.85f);
    static constexpr Color kLightRim = Color(1.0f, 1.0f, 1.0f, 0.8f);
    // The rim drawn around the letters at the laid-out size, in canvas units (0: none), and its colour.
    float RimWidth() const;
    Color RimColor() const;

    // The layout for the widget's current rect (for measuring, tests and tools).
    const TextLayout& layout() const;
    // Width of the widest line without wrapping, and the height when wrapped at the rect's width.
    float preferredWidth() const;
    float preferredHeight() const;

    void AppendDrawItems(const WidgetNode& node, const WidgetDrawContext& context,
                         WidgetDrawList& out) const override;

    static TextAnchor ParseAlignment(const std::string& name, bool& ok);

private:
    TextSettings Settings() const;
    Rect CurrentRect() const;
    void Refresh(const Rect& rect) const;

    std::string mText;
    mutable TextLayout mLayout;
    mutable bool mShaped = false;
    mutable std::string mShapedText;
    mutable bool mShapedRich = true;
    mutable FontStyle mShapedStyle = FontStyle::Normal;
    mutable bool mArranged = false;
    mutable TextSettings mArrangedSettings;
    mutable Rect mArrangedRect;
};
