/*
 * Ties the type names found in scene data to the component classes that the registry builds for
 * them. The widget library adds its own set through one nested call, so a caller needs only this
 * function. The strings are what scenes refer to: a class can be renamed in C++ as long as its
 * string stays the same.
 */
#include "ui/UiComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/widgets/WidgetComponents.h"
#include "ui/AudioManager.h"
#include "ui/GameObjContainer.h"
#include "ui/HideAfter.h"
#include "ui/LanguageImage.h"
#include "ui/LanguageText.h"
#include "ui/MessageAfterShown.h"
#include "ui/MessageBox.h"
#include "ui/RemoveAfter.h"
#include "ui/ScreenUnit.h"
#include "ui/ToggleButton.h"

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<LanguageText>("LanguageText");
    registry.Register<LanguageImage>("LanguageImage");
    registry.Register<AudioManager>("AudioManager");
    registry.Register<AudioSource>("AudioSource");
    RegisterWidgetComponents(registry);
    registry.Register<ScreenUnit>("ScreenUnit");
    registry.Register<MessageBox>("MessageBox");
    registry.Register<HideAfter>("HideAfter");
    registry.Register<MessageAfterShown>("MessageAfterShown");
    registry.Register<RemoveAfter>("RemoveAfter");
    registry.Register<GameObjContainer>("GameObjContainer");
    registry.Register<ToggleButton>("ToggleButton");
}
