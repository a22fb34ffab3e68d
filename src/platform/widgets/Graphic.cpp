/*
 * Loads a graphic's common scene settings and starts its draw items, leaving each subclass to add
 * its own geometry.
 */
#include "platform/widgets/Graphic.h"

#include "platform/engine/ComponentData.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WidgetDrawList.h"
#include "platform/widgets/WidgetNode.h"

void Graphic::Read(const ComponentData& data) {
    color = data.GetColor("color", color);
    raycastTarget = data.GetBool("raycastTarget", raycastTarget);
}

Color Graphic::DrawColor(float alpha) const {
    // Alphas multiply: 0.5 on the colour, 1 on the tint and 0.5 from the branch give 0.25.
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

WidgetDrawItem& Graphic::AddItem(const WidgetNode& node, const WidgetDrawContext& context,
                                 WidgetDrawList& out) const {
    // Kind and geometry stay at their defaults here; the caller sets them, as Image does.
    WidgetDrawItem& item = out.items.emplace_back();
    item.color = DrawColor(node.alpha);
    item.clipped = context.clipped;
    item.scissor = context.scissor;
    item.source = this;
    return item;
}
