#pragma once

#include "platform/widgets/Selectable.h"
#include "platform/widgets/WidgetEvent.h"

// A pressable widget: a tap (down and up over it without dragging) calls its onClick listeners while it is
// interactable. It makes no sound itself; the screen that wires it plays one.
class Button : public Selectable {
public:
    WidgetEvent<> onClick;

    // Does what a tap does (for the autoplay bot and for code that presses a button).
    void Click();

    void OnPointerClick(const PointerEventData& data) override;
};
