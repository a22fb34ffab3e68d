#pragma once

class ComponentRegistry;

// Makes the widget toolkit buildable from scenes: "RectTransform", "Canvas", "CanvasGroup", "Image",
// "Text", "Button", "Toggle", "ScrollRect", "InputField", "Mask", "RectMask2D", "PointerListener",
// "GridLayoutGroup", "AnimationPlayer".
void RegisterWidgetComponents(ComponentRegistry& registry);
