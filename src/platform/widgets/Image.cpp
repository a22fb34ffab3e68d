/*
 * Turns a sprite and its fill settings into one draw item plus a run of vertices in the list
 * shared by the canvas. AppendDrawItems fits the rect, lets ImageFill::Build write the shown part
 * into mScratch, then transforms those points to the screen. The sprite's size is looked up on
 * first need and kept until SetSprite receives another name. Const methods write both that cache
 * and mScratch, so one Image must not be drawn from two threads at once.
 */
#include "platform/widgets/Image.h"

#include <cmath>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteInfo.h"
#include "platform/widgets/WidgetDrawList.h"
#include "platform/widgets/WidgetNode.h"

void Image::Read(const ComponentData& data) {
    Graphic::Read(data);
    SetSprite(data.GetString("sprite", mSprite));
    // "type" names the component itself in scene files.
    const std::string typeName = data.GetString("imageType", "Simple");
    if (typeName == "Filled") {
        type = Type::Filled;
    } else if (typeName != "Simple") {
        data.ReportError("imageType",
                         "unknown image type '" + typeName + "' (Simple or Filled); shown as Simple");
    }
    if (data.Has("fillMethod")) {
        const std::string method = data.GetString("fillMethod");
        fillMethod = ImageFill::ParseMethod(method);
        // ParseMethod answers None for an unknown name; left in place, None would show the whole
        // picture whatever the fill amount.
        if (fillMethod == ImageFill::Method::None) {
            data.ReportError("fillMethod", "unknown fill method '" + method + "'; filled horizontally");
            fillMethod = ImageFill::Method::Horizontal;
        }
    }
    fillOrigin = data.GetInt("fillOrigin", fillOrigin);
    fillAmount = data.GetFloat("fillAmount", fillAmount);
    fillClockwise = data.GetBool("fillClockwise", fillClockwise);
    preserveAspect = data.GetBool("preserveAspect", preserveAspect);
    // Comes after SetSprite, since the size is taken from the sprite just read.
    if (data.GetBool("setNativeSize", false)) SetNativeSize();
}

void Image::SetSprite(std::string name) {
    // Keeping the cache for an unchanged name avoids a second lookup and, for an unreadable
    // sprite, a second warning.
    if (name == mSprite) return;
    mSprite = std::move(name);
    mSizeKnown = false;
    mNaturalSize.reset();
}

std::optional<Vector2> Image::naturalSize() const {
    if (!mSizeKnown) {
        // Set before the lookup so that a failure is remembered too.
        mSizeKnown = true;
        mNaturalSize = SpriteInfo::NaturalSize(mSprite);
        if (!mNaturalSize && !mSprite.empty())
            Debug::LogWarning("image '" + name() + "': sprite '" + mSprite + "' has no readable " +
                              SpriteInfo::ResourceName(mSprite));
    }
    return mNaturalSize;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const std::optional<Vector2> natural = naturalSize();
    if (rt && natural) rt->SetSize(*natural);
}

Rect Image::DrawnRect(const Rect& rect) const {
    if (!preserveAspect) return rect;
    const std::optional<Vector2> natural = naturalSize();
    // Without usable sizes the proportions cannot be computed, so the picture fills the rect
    // instead of dividing by zero.
    if (!natural || natural->x <= 0.0f || natural->y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    const float aspect = natural->x / natural->y;
    Rect fitted = rect;
    // A rect wider than the sprite loses width, otherwise height. A square sprite in a 200 x 100
    // rect compares 2 with 1, so the width becomes 100 and x moves in by 50.
    if (rect.width / rect.height > aspect) {
        fitted.width = rect.height * aspect;
        fitted.x = rect.center().x - fitted.width * 0.5f;
    } else {
        fitted.height = rect.width / aspect;
        fitted.y = rect.center().y - fitted.height * 0.5f;
    }
    return fitted;
}

void Image::AppendDrawItems(const WidgetNode& node, const WidgetDrawContext& context,
                            WidgetDrawList& out) const {
    if (DrawColor(node.alpha).a <= 0.0f) return;
    const Rect drawn = DrawnRect(node.rect);
    const ImageFill::Method method = type == Type::Filled ? fillMethod : ImageFill::Method::None;
    ImageFill::Build(drawn, Rect(0.0f, 0.0f, 1.0f, 1.0f), method, fillOrigin, fillAmount, fillClockwise,
                     mScratch);
    // Checked before AddItem, so a fill of 0 leaves no item without vertices in the list.
    if (mScratch.empty()) return;

    const Affine2 toScreen = context.canvasToScreen * node.toCanvas;
    WidgetDrawItem& item = AddItem(node, context, out);
    item.kind = WidgetDrawItem::Kind::Quad;
    item.sprite = mSprite;
    item.fillMethod = method;
    item.fillOrigin = fillOrigin;
    item.fillAmount = method == ImageFill::Method::None ? 1.0f : std::fmin(std::fmax(fillAmount, 0.0f), 1.0f);
    const Vector2 centre = toScreen.Apply(drawn.center());
    // The length of each transformed axis gives its scale whatever the rotation: a = 0, b = 2
    // still gives 2.
    const float sx = std::hypot(toScreen.a, toScreen.b);
    const float sy = std::hypot(toScreen.c, toScreen.d);
    // The rect is upright around the transformed centre, with the rotation stored beside it; the
    // vertices below already include the rotation.
    item.rect = Rect(centre.x - drawn.width * sx * 0.5f, centre.y - drawn.height * sy * 0.5f,
                     drawn.width * sx, drawn.height * sy);
    item.rotation = node.toCanvas.RotationDegrees();
    // Must be taken before the points are appended, as it marks where this item's run starts.
    item.firstVertex = static_cast<std::uint32_t>(out.vertices.size());
    item.vertexCount = static_cast<std::uint32_t>(mScratch.size());
    for (const ImageFill::Point& p : mScratch)
        out.vertices.push_back({toScreen.Apply(p.position), p.uv});
}
