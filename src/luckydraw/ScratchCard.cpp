/*
 * Fills an opened card's cells, passes the player's strokes to the rub-off layer and reveals the
 * prize once. SetRewards must come before ShowRewards, because it stores the prize id and card
 * position that the reveal pays and marks used. The reveal works through the shared LuckyDrawCtrl
 * state and the menu's prize panel.
 */
#include "luckydraw/ScratchCard.h"

#include <fmt/format.h>

#include "board/UITouchListener.h"
#include "core/GameMain.h"
#include "core/JsonDataMgr.h"
#include "luckydraw/CThemeData.h"
#include "luckydraw/LDResCtrl.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "luckydraw/LuckyDrawMenu.h"
#include "luckydraw/ScratchMask.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

void ScratchCard::Read(const ComponentData& data) {
    itemImages = data.GetRefs<Image>("itemImages");
    itemTexts = data.GetRefs<Text>("itemTexts");
    scratchMask = data.GetRef<ScratchMask>("scratchMask");
    touchListener = data.GetRef<UITouchListener>("touchListener");
    coinSpr = data.GetString("coinSpr", coinSpr);
    moneySpr = data.GetString("moneySpr", moneySpr);
    // The default pair of highlight sprites stays when the scene does not set its own.
    if (data.Has("iconEffectSpr")) iconEffectSpr = data.GetStrings("iconEffectSpr");
    cloneRewardBG = data.GetObjectRef("cloneRewardBG");
}

void ScratchCard::Awake() {
    if (GameObject* templ = cloneRewardBG.Get()) templ->SetActive(false);
    UITouchListener* listener = touchListener.Get();
    ScratchMask* mask = scratchMask.Get();
    if (!listener || !mask) return;
    // The listener hands out points in the layer's own space; the layer works in its pixels.
    const Handle<ScratchMask> layer(mask);
    listener->OnTouch = [layer](int x, int y, int kind) {
        if (ScratchMask* m = layer.Get()) {
            const Vector2 pixel = m->LocalToPixel({static_cast<float>(x), static_cast<float>(y)});
            m->Scratch(static_cast<int>(pixel.x), static_cast<int>(pixel.y), kind);
        }
    };
    listener->OnTouchList = [layer](const std::vector<Vector2>& points) {
        ScratchMask* m = layer.Get();
        if (!m) return;
        std::vector<Vector2> pixels;
        pixels.reserve(points.size());
        for (Vector2 point : points)
            pixels.push_back(m->LocalToPixel(point));
        m->ScratchList(pixels);
    };
}

// Cells are filled up to the shorter of the image and icon lists. A value at or below kPrizeCell
// marks the prize cell; anything higher is a theme icon id. The captions are cleared first, so no
// amount from an earlier fill stays under an icon.
void ScratchCard::SetRewards(const std::vector<int>& iconList, int reward, int cardid) {
    rewardID = reward;
    cardIndex = cardid;
    cells = iconList;
    const CLDRewardPool* pool = JsonDataMgr::FindRewardPool(reward);
    for (size_t i = 0; i < itemImages.size() && i < iconList.size(); ++i) {
        Image* image = itemImages[i].Get();
        Text* caption = i < itemTexts.size() ? itemTexts[i].Get() : nullptr;
        if (caption) caption->SetText("");
        if (!image) continue;
        RectTransform* rect = image->GetComponent<RectTransform>();
        if (iconList[i] <= CThemeData::kPrizeCell) {
            // An unknown prize id falls back to the coin sprite with an empty caption. A money
            // prize of value 5 reads "$5", any other prize of that value "5".
            const bool cash = pool && pool->IsMoney();
            image->SetSprite(cash ? moneySpr : coinSpr);
            const std::string value = pool ? fmt::format("{}", pool->m_Value) : "";
            if (caption) caption->SetText(cash ? "$" + value : value);
            CreateRewardBG(image->gameObject(), static_cast<int>(i));
            if (rect) rect->SetLocalScale({1.3f, 1.3f});
        } else {
            image->SetSprite(LDResCtrl::GetThemeIcon(iconList[i]));
            if (rect) rect->SetLocalScale({1.0f, 1.0f});
        }
    }
}

// Puts a highlight behind the prize cell, replacing the previous one so that a card has at most
// one.
void ScratchCard::CreateRewardBG(GameObject* root, int index) {
    if (GameObject* old = rewardBGEffect.Get()) Object::Destroy(old);
    rewardBGEffect = {};
    GameObject* templ = cloneRewardBG.Get();
    if (!templ || !root) return;
    // Behind the prize cell: a sibling placed just before it.
    GameObject* glow = Object::Instantiate(*templ, root->transform()->parent());
    if (!glow) return;
    // Counting a three-by-three grid row by row, 0, 2, 6 and 8 are the corners and take the second
    // sprite; cell 4 in the middle takes the first. If the list is too short, the copy keeps the
    // template's sprite.
    const bool corner = index == 0 || index == 2 || index == 6 || index == 8;
    const size_t pick = corner ? 1 : 0;
    if (Image* image = glow->GetComponent<Image>(); image && pick < iconEffectSpr.size())
        image->SetSprite(iconEffectSpr[pick]);
    const RectTransform* cell = root->GetComponent<RectTransform>();
    if (RectTransform* rect = glow->GetComponent<RectTransform>(); rect && cell) {
        rect->anchorMin = cell->anchorMin;
        rect->anchorMax = cell->anchorMax;
        rect->anchoredPosition = cell->anchoredPosition;
        // Matches the 1.3 scale SetRewards gives the prize cell: a cell 100 wide gets a highlight
        // 130 wide.
        rect->sizeDelta = cell->sizeDelta * 1.3f;
    }
    glow->transform()->SetSiblingIndex(root->transform()->GetSiblingIndex());
    // The template was switched off in Awake, so its copy has to be switched on.
    glow->SetActive(true);
    rewardBGEffect = Handle<GameObject>(glow);
}

// The comparison is strict: 10 cleared pixels do not count as started, 11 do. Without a layer the
// card never counts as started.
bool ScratchCard::IsDoing() const {
    const ScratchMask* mask = scratchMask.Get();
    return !rewardCollected && mask && mask->scratchedPixels > kStartedPixels;
}

void ScratchCard::ShowRewards() {
    if (rewardCollected) return;
    GameMain::Upload103("ggk_play", "", "", "");
    // Set before the payout steps, so a repeated call returns at the top and the card is neither
    // counted nor paid twice.
    rewardCollected = true;
    if (ScratchMask* mask = scratchMask.Get()) mask->gameObject()->SetActive(false);
    LuckyDrawCtrl* state = LuckyDrawCtrl::sInstance;
    // Counted, paid and marked used in one frame, which the store commits as one.
    if (state) state->AddTodayUseCount();
    if (LuckyDrawMenu* menu = LuckyDrawMenu::sInstance) menu->ShowGetRewardPanel(rewardID);
    if (state) state->UsedGGKCard(cardIndex);
}
