/*
 * Ties widget classes to the type names by which scenes ask for them, with one Register call per
 * class on the registry the caller passes in. It keeps no state of its own.
 */
#include "platform/widgets/WidgetComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/PointerListener.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/animation/AnimationPlayer.h"

// The strings, not the C++ names, are what scenes refer to: a class can be renamed freely while
// its string stays. A new widget needs its include and a line here before scenes can build it.
void RegisterWidgetComponents(ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<InputField>("InputField");
    registry.Register<Mask>("Mask");
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<PointerListener>("PointerListener");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<AnimationPlayer>("AnimationPlayer");
}
