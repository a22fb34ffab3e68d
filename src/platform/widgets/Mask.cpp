/*
 * Reads the mask's one setting, keeping its value when absent.
 */
#include "platform/widgets/Mask.h"

#include "platform/engine/ComponentData.h"

void Mask::Read(const ComponentData& data) {
    showMaskGraphic = data.GetBool("showMaskGraphic", showMaskGraphic);
}
