#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

class GameObject;
class Image;
class Text;

// Small builders for the screens the outside services put over the game (an advert, the store's
// confirmation): plain widgets made in code, so they exist in headless runs too and tests can press them.
namespace OverlayWidgets {

// The root of a screen over the game: its own canvas at sortingOrder, kept through scene changes (a
// service's own screen stays up while the game changes scene); nullptr when no scene can hold it.
GameObject* MakeRoot(const char* name, int sortingOrder);
// A backdrop filling the root in color; it takes every tap that misses what lies on it.
GameObject* MakeBackdrop(GameObject* root, Color color);
// A widget under parent, anchored between anchorMin and anchorMax.
GameObject* MakeWidget(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta,
                       Vector2 position = {});
// A widget centred on its parent, placed by its offset from the centre.
GameObject* MakeCentred(const char* name, GameObject* parent, Vector2 size, Vector2 position);
// A picture that lets taps fall through to what holds it.
Image* AddImage(GameObject* object, const char* sprite, Color color = Color::White());
// A centred caption that lets taps fall through.
Text* AddText(GameObject* object, std::string value, float size, Color color = Color::White());

}  // namespace OverlayWidgets
