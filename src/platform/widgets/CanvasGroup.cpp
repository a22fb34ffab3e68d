/*
 * Reads the group's settings, passing each field's current value as the fallback.
 */
#include "platform/widgets/CanvasGroup.h"

#include "platform/engine/ComponentData.h"

void CanvasGroup::Read(const ComponentData& data) {
    alpha = data.GetFloat("alpha", alpha);
    interactable = data.GetBool("interactable", interactable);
    blocksRaycasts = data.GetBool("blocksRaycasts", blocksRaycasts);
}
