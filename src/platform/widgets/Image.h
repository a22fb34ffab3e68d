#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/Graphic.h"
#include "platform/widgets/ImageFill.h"

// A picture widget: a sprite (or a plain colour when it has none) stretched over its rect, optionally
// kept to the sprite's proportions, or shown in part as a fill (progress bars, countdown rings).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    // Scene settings: "sprite", "color", "raycastTarget", "imageType" ("Simple"/"Filled"), "fillMethod"
    // ("Horizontal"/"Vertical"/"Radial360"), "fillOrigin", "fillAmount", "fillClockwise",
    // "preserveAspect", "setNativeSize" (size the rect to the sprite once it is read).
    void Read(const ComponentData& data) override;

    const std::string& sprite() const { return mSprite; }
    void SetSprite(std::string name);

    Type type = Type::Simple;
    ImageFill::Method fillMethod = ImageFill::Method::Horizontal;
    int fillOrigin = 0;
    // Shown fraction, 0..1 (values outside are clamped when drawn).
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // The sprite's size in pixels; nullopt without a readable sprite (logged once per sprite name).
    std::optional<Vector2> naturalSize() const;
    // Resizes the rect to the sprite's size in pixels (one pixel per canvas unit).
    void SetNativeSize();

    void AppendDrawItems(const WidgetNode& node, const WidgetDrawContext& context,
                         WidgetDrawList& out) const override;

    // The part of rect the picture covers: rect itself, or with preserveAspect the largest rect of the
    // sprite's proportions centred in it.
    Rect DrawnRect(const Rect& rect) const;

private:
    std::string mSprite;
    mutable std::optional<Vector2> mNaturalSize;
    mutable bool mSizeKnown = false;
    mutable std::vector<ImageFill::Point> mScratch;
};
