#include "ui/UiComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/LanguageImage.h"
#include "ui/LanguageText.h"

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<LanguageText>("LanguageText");
    registry.Register<LanguageImage>("LanguageImage");
}
