/*
 * Draws one day of the sign-in from the state in ProductRewardCtrl and changes nothing there. Read
 * binds the widgets first; UpdateUI can then be called again whenever the sign-in state or the
 * language changes. The static helpers turn a day into a caption and a picture number through the
 * product that the day pays.
 */
#include "product/SignItem.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "product/ProductRewardCtrl.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace ProductReward {

namespace {

constexpr int kDaysInWeek = 7;

// Replaces the first match only; a text without the placeholder comes back unchanged.
std::string Replace(std::string text, std::string_view what, const std::string& with) {
    if (const size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

void SignItem::Read(const ComponentData& data) {
    icon = data.GetRef<Image>("icon");
    nameText = data.GetRef<Text>("nameText");
    dayText = data.GetRef<Text>("dayText");
    doneMark = data.GetObjectRef("doneMark");
    itemSprList = data.GetStrings("itemSprList");
}

void SignItem::UpdateUI(int index) {
    signIndex = index;
    const ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    if (!ctrl) return;
    // With GetSignDay at 3, indexes 0, 1 and 2 get the tick.
    const bool done = index < ctrl->GetSignDay();
    const bool today = index == ctrl->GetToSignIndex();
    if (GameObject* mark = doneMark.Get()) mark->SetActive(done);
    if (Text* text = nameText.Get()) text->SetText(GetName(index));
    if (Text* text = dayText.Get()) {
        // The number restarts each week: index 9 gives 9 % 7 + 1 = 3, so the third day of the
        // second week reads as day 3.
        text->SetText(Replace(LanguageCtrl::GetWordByKey(TextKeys::kProductDay), TextKeys::kDayPlaceholder,
                              std::to_string(index % kDaysInWeek + 1)));
    }
    const int sprite = GetSpriteIndex(index);
    // GetSpriteIndex returns 0 to 2, so only the upper bound needs a test; a shorter list leaves
    // the old picture in place.
    if (Image* image = icon.Get(); image && sprite < static_cast<int>(itemSprList.size()))
        image->SetSprite(itemSprList[static_cast<size_t>(sprite)]);
    // "Idle" is played explicitly, so a day that was pulsing stops once it is signed.
    if (AnimationPlayer* ani = gameObject()->GetComponent<AnimationPlayer>()) ani->Play(today ? "SignToday" : "Idle");
}

// Without a controller the product is 0, which is no product id, and the general gift caption is
// used.
std::string SignItem::GetName(int index) {
    const ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    const int product = ctrl ? ctrl->GetSignProduct(index) : 0;
    return product == ProductRewardCtrl::PRODUCT_CASH ? "$0.5" : LanguageCtrl::GetWordByKey(TextKeys::kSignInGift);
}

// The numbers follow the order of itemSprList: cash, extra spin, anything else.
int SignItem::GetSpriteIndex(int index) {
    const ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    const int product = ctrl ? ctrl->GetSignProduct(index) : 0;
    if (product == ProductRewardCtrl::PRODUCT_CASH) return 0;
    if (product == ProductRewardCtrl::PRODUCT_SPIN) return 1;
    return 2;
}

}  // namespace ProductReward
