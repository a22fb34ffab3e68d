/*
 * Shows a scene picture in the version drawn for the current language. Start connects the
 * component to its image widget, registers it in the static imageObjList and draws it once;
 * ResetAll later redraws the registered pictures after a language change. A picture that cannot be
 * resolved is logged, and what was shown before stays.
 */
#include "ui/LanguageImage.h"

#include <string>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteInfo.h"
#include "ui/GameLanguage.h"
#include "ui/LanguageCtrl.h"

std::vector<Handle<LanguageImage>> LanguageImage::imageObjList;

void LanguageImage::Read(const ComponentData& data) {
    sprArray = data.GetStrings("sprArray");
}

void LanguageImage::Start() {
    // A scene picture shows through the image widget on its object unless something else was set up.
    if (!image.show) {
        if (Image* widget = gameObject()->GetComponent<Image>()) {
            // The functions keep a handle rather than the raw pointer, so a call after the widget
            // is destroyed does nothing.
            Handle<Image> target(widget);
            image.naturalSize = [](const std::string& sprite) { return SpriteInfo::NaturalSize(sprite); };
            image.show = [target](const std::string& sprite, Vector2 size) {
                if (Image* shown = target.Get()) {
                    shown->SetSprite(sprite);
                    if (RectTransform* rect = shown->gameObject()->GetComponent<RectTransform>())
                        rect->SetSize(size);
                }
            };
        }
    }
    imageObjList.emplace_back(this);
    ResetImage();
}

void LanguageImage::ResetImage() {
    const int current = LanguageCtrl::GetCurLanguage();
    const int language = IsGameLanguage(current) ? current : static_cast<int>(GameLanguage::English);
    // Covers both a list too short for the language and an empty entry; neither falls back to the
    // English picture.
    if (language >= static_cast<int>(sprArray.size()) || sprArray[language].empty()) {
        Debug::LogError(name() + " has no picture for language " + std::to_string(language));
        return;
    }
    if (!image.show) {
        Debug::LogError(name() + " has ERROR");
        return;
    }
    const std::string& sprite = sprArray[language];
    // Without a naturalSize function the size is nullopt as well, and the sprite is reported as
    // not found.
    const std::optional<Vector2> natural = image.naturalSize ? image.naturalSize(sprite) : std::nullopt;
    if (!natural) {
        Debug::LogError(name() + ": sprite \"" + sprite + "\" not found");
        return;
    }
    image.show(sprite, ShownSize(*natural));
}

void LanguageImage::ResetAll() {
    // Dropped here because destroyed pictures do not remove themselves from the list.
    std::erase_if(imageObjList, [](const Handle<LanguageImage>& image) { return !image; });
    // Copied: showing a picture may start or destroy other keyed pictures.
    const std::vector<Handle<LanguageImage>> images = imageObjList;
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        // Checked again for each entry, since an earlier ResetImage may have destroyed this one
        // after the copy was made.
        if (LanguageImage* image = it->Get()) image->ResetImage();
    }
}

Vector2 LanguageImage::ShownSize(Vector2 natural) {
    if (natural.x <= kMaxWidth) return natural;
    // Both sides take the same factor: 2000 × 500 gives 0.5 and is shown at 1000 × 250.
    return {kMaxWidth, natural.y * (kMaxWidth / natural.x)};
}
