/*
 * Invokes the click listeners for taps and code alike, while interactable.
 */
#include "platform/widgets/Button.h"

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}
