#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

class ComponentData;

// A picture of a scene that carries words (a title, a banner): shows the picture drawn for the current
// language, and changes it with the language.
class LanguageImage : public Behaviour {
public:
    // What shows the picture: the image widget on this object. naturalSize gives a sprite's size in
    // pixels (nullopt for an unknown sprite); show puts the sprite up at the given size.
    struct Picture {
        std::function<std::optional<Vector2>(const std::string& sprite)> naturalSize;
        std::function<void(const std::string& sprite, Vector2 size)> show;
    };

    // Pictures wider than this are scaled down to it, keeping their proportions.
    static constexpr float kMaxWidth = 1000.0f;

    // Every started picture; entries of destroyed components are dropped on the next ResetAll.
    static std::vector<Handle<LanguageImage>> imageObjList;

    // Scene settings: "sprArray", the sprite names in GameLanguage order.
    void Read(const ComponentData& data) override;
    // Registers and shows the current language's picture.
    void Start() override;

    // Shows sprArray[curLanguage] (English's for a language outside 0..5) at ShownSize of its natural size.
    void ResetImage();
    // Refreshes every registered picture, last registered first.
    static void ResetAll();

    // The size a picture of natural size w × h is shown at: as it is, or 1000 wide when it is wider.
    static Vector2 ShownSize(Vector2 natural);

    std::vector<std::string> sprArray;
    Picture image;
};
