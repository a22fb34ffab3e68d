#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/PointerTarget.h"
#include "platform/widgets/WidgetEvent.h"

// Lets game code hear the pointer over a widget without being a widget itself (a rub-off card, a stroke
// pad): it takes presses and drags on its object and below, and raises an event for each.
class PointerListener : public Behaviour, public PointerTarget {
public:
    WidgetEvent<const PointerEventData&> onDown;
    WidgetEvent<const PointerEventData&> onUp;
    WidgetEvent<const PointerEventData&> onClick;
    WidgetEvent<const PointerEventData&> onBeginDrag;
    WidgetEvent<const PointerEventData&> onDrag;
    WidgetEvent<const PointerEventData&> onEndDrag;

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override { onDown.Invoke(data); }
    void OnPointerUp(const PointerEventData& data) override { onUp.Invoke(data); }
    void OnPointerClick(const PointerEventData& data) override { onClick.Invoke(data); }
    void OnBeginDrag(const PointerEventData& data) override { onBeginDrag.Invoke(data); }
    void OnDrag(const PointerEventData& data) override { onDrag.Invoke(data); }
    void OnEndDrag(const PointerEventData& data) override { onEndDrag.Invoke(data); }
};
