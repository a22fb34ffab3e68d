#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/widgets/Affine2.h"
#include "platform/widgets/Rect.h"

class ComponentData;
class RectTransform;
class WidgetDrawList;
struct WidgetDrawItem;
struct WidgetNode;

// What a canvas hands every graphic while it builds the draw list.
struct WidgetDrawContext {
    Affine2 canvasToScreen;
    float canvasScale = 1.0f;
    bool clipped = false;
    // Screen pixels.
    Rect scissor;
};

// Base of the widgets that draw something (pictures, texts): a colour, whether it catches the pointer,
// and the draw items it adds to its canvas's list. A disabled graphic neither draws nor catches the
// pointer.
class Graphic : public Behaviour {
public:
    // Scene settings: "color", "raycastTarget".
    void Read(const ComponentData& data) override;

    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplied into the colour by a button or toggle to show it pressed or disabled.
    Color tint = Color::White();

    // colour × tint with the branch's alpha multiplied in.
    Color DrawColor(float alpha) const;

    // Adds this widget's items for its laid-out node.
    virtual void AppendDrawItems(const WidgetNode& node, const WidgetDrawContext& context,
                                 WidgetDrawList& out) const = 0;
    // Whether a point of the widget's own space hits it.
    virtual bool Raycast(Vector2 local, const Rect& rect) const { return rect.Contains(local); }

    RectTransform* rectTransform() const;

protected:
    // A new item with the common fields (kind, colour, clip, source) filled in.
    WidgetDrawItem& AddItem(const WidgetNode& node, const WidgetDrawContext& context,
                            WidgetDrawList& out) const;
};
