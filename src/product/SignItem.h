#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class AnimationPlayer;
class GameObject;
class Image;
class Text;

namespace ProductReward {

// One day of the sign-in week on the product-prize screen: its picture and name, "Day n" within the
// week, a tick once signed, and a pulse on the day that can be signed now.
class SignItem : public Behaviour {
public:
    // Scene settings: "icon", "nameText", "dayText", "doneMark", "itemSprList" (pictures: cash, extra
    // spin, anything else).
    void Read(const ComponentData& data) override;

    // Shows sign-in day `index` (0-based over the 14 days).
    void UpdateUI(int index);
    static std::string GetName(int index);
    static int GetSpriteIndex(int index);

    int signIndex = -1;
    Handle<Image> icon;
    Handle<Text> nameText;
    Handle<Text> dayText;
    Handle<GameObject> doneMark;
    std::vector<std::string> itemSprList;
};

}  // namespace ProductReward
