/*
 * Draws one scratch card from its place in the deck. UpdateInfo looks up theme, prize and face in
 * LuckyDrawCtrl's lists, and SetRewardID stores them and refreshes background, icon and value. The
 * update methods read the members, so those have to be set first.
 */
#include "luckydraw/ThemeCard.h"

#include "core/JsonDataMgr.h"
#include "luckydraw/CThemeData.h"
#include "luckydraw/DigitSpr.h"
#include "luckydraw/LDResCtrl.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"

namespace {

// Positions outside the list, negative ones included, give the fallback.
template <class T>
T At(const std::vector<T>& list, int index, T fallback) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : fallback;
}

}  // namespace

void ThemeCard::Read(const ComponentData& data) {
    cardImage = data.GetRef<Image>("cardImage");
    iconImage = data.GetRef<Image>("iconImage");
    moneyMark = data.GetObjectRef("moneyMark");
    coinMark = data.GetObjectRef("coinMark");
    digit = data.GetRef<DigitSpr>("digit");
    // The card's own picture is its background unless the scene names another.
    if (!cardImage) cardImage = GetComponent<Image>();
}

void ThemeCard::UpdateInfo(int rewardIndex) {
    const LuckyDrawCtrl* state = LuckyDrawCtrl::sInstance;
    if (!state) return;
    cardIndex = rewardIndex;
    // Themes repeat along the deck every kThemeCount cards. themeID is set before SetRewardID
    // because UpdateTheme reads it.
    themeID = At(state->ggkThemeList, rewardIndex % LuckyDrawCtrl::kThemeCount, 0);
    SetRewardID(At(state->ggkRewardList, rewardIndex, -1), At(state->ggkFaceList, rewardIndex, -1),
                LDResCtrl::GetThemeMainIcon(themeID));
}

void ThemeCard::SetRewardID(int id, int faceid, int iconid) {
    rewardID = id;
    faceID = faceid;
    iconID = iconid;
    UpdateTheme();
    UpdateIcon();
    UpdateFace();
}

void ThemeCard::UpdateTheme() {
    if (!cardImage) cardImage = GetComponent<Image>();
    if (Image* image = cardImage.Get()) image->SetSprite(LDResCtrl::GetThemeCard(themeID));
}

void ThemeCard::UpdateIcon() {
    if (Image* image = iconImage.Get()) image->SetSprite(LDResCtrl::GetThemeIcon(iconID));
}

// A negative face shows the prize's own value from the reward pool with the coin mark, or 0 if the
// prize is not found. Faces 0 to 9 show their face value as money, and from 10 up as coins.
void ThemeCard::UpdateFace() {
    const bool coinValue = faceID < 0;
    const bool money = !coinValue && faceID < 10;
    if (GameObject* mark = moneyMark.Get()) mark->SetActive(money);
    if (GameObject* mark = coinMark.Get()) mark->SetActive(!money);
    DigitSpr* digits = digit.Get();
    if (!digits) return;
    if (coinValue) {
        const CLDRewardPool* pool = JsonDataMgr::FindRewardPool(rewardID);
        digits->SetNumber(pool ? pool->m_Value : 0.0f);
    } else {
        digits->SetNumber(CThemeData::GetFaceValue(faceID));
    }
}
