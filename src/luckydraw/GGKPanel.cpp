/*
 * Runs the scratch-card page by switching between a list of tiles and a view of one opened card.
 * The deck and the used marks live in LuckyDrawCtrl; the panel keeps a copy of the deck it last
 * drew and rebuilds the tiles when the two differ. A tile click opens a card, closing it leads
 * back through UpdateList, and a countdown runs the same update when the next deck is due.
 */
#include "luckydraw/GGKPanel.h"

#include "ads/AdCtrl.h"
#include "core/GameMain.h"
#include "luckydraw/CThemeData.h"
#include "luckydraw/LDPlayCaption.h"
#include "luckydraw/LDSoundCtrl.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "luckydraw/LuckyDrawMenu.h"
#include "luckydraw/ScratchCard.h"
#include "luckydraw/ThemeCard.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"

GGKPanel* GGKPanel::sInstance = nullptr;

namespace {

constexpr int kNextCardsText = 702;

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

// Adds a listener that plays the click sound and then runs the action. An empty button handle is
// skipped, so a scene may leave a button out.
void Wire(const Handle<Button>& button, std::function<void()> action, bool closeSound = false) {
    if (Button* b = button.Get()) {
        b->onClick.AddListener([action = std::move(action), closeSound] {
            if (closeSound)
                AudioManager::CloseButtonClick();
            else
                AudioManager::NormalButtonClick();
            action();
        });
    }
}

// Creates the shared state on first use, so the panel does not depend on something else having
// called Init before it.
LuckyDrawCtrl* State() {
    if (!LuckyDrawCtrl::sInstance) LuckyDrawCtrl::Init(false);
    return LuckyDrawCtrl::sInstance;
}

}  // namespace

void GGKPanel::Read(const ComponentData& data) {
    tileTemplate = data.GetObjectRef("tileTemplate");
    listRoot = data.GetObjectRef("listRoot");
    listView = data.GetObjectRef("listView");
    actionView = data.GetObjectRef("actionView");
    scratchTemplate = data.GetObjectRef("scratchTemplate");
    closeBtn = data.GetRef<Button>("closeBtn");
    actionShowCard = data.GetRef<ThemeCard>("actionShowCard");
    nextTile = data.GetObjectRef("nextTile");
    nextTimeText = data.GetRef<Text>("nextTimeText");
    unlockDialog = data.GetObjectRef("unlockDialog");
    unlockAdBtn = data.GetRef<Button>("unlockAdBtn");
    unlockThanksBtn = data.GetRef<Button>("unlockThanksBtn");
    tipsEffect = data.GetObjectRef("tipsEffect");
}

void GGKPanel::Awake() {
    sInstance = this;
    Show(tileTemplate, false);
    Show(scratchTemplate, false);
    Show(unlockDialog, false);
    Show(actionView, false);
    Wire(closeBtn, [this] { OnCloseActionView(); }, true);
    Wire(unlockAdBtn, [this] { UnlockCard(); });
    Wire(unlockThanksBtn, [this] { ThanksCard(); }, true);
    // Built last, after the templates are hidden; RefreshCardList also sets the list and action
    // views to their starting state.
    RefreshCardList();
}

void GGKPanel::OnDestroy() {
    // Another panel may have registered itself since, and its pointer must survive this one's end.
    if (sInstance == this) sInstance = nullptr;
}

void GGKPanel::RefreshCardList() {
    Show(listView, true);
    Show(actionView, false);
    // The pointer effect rides on a tile; it must not go with the old tiles.
    if (GameObject* effect = tipsEffect.Get(); effect && listView.Get())
        effect->transform()->SetParent(listView.Get()->transform(), false);
    for (const Handle<ThemeCard>& tile : cardList) {
        if (ThemeCard* card = tile.Get()) Object::Destroy(card->gameObject());
    }
    cardList.clear();
    lastRewardList.clear();
    LuckyDrawCtrl* state = State();
    GameObject* templ = tileTemplate.Get();
    Transform* root = listRoot ? listRoot.Get()->transform() : nullptr;
    bool tipsPlaced = false;
    int created = 0;
    for (int k = 0; k < static_cast<int>(state->ggkRewardList.size()); ++k) {
        // Used cards are recorded too, before the skip below. The copy must match the whole deck,
        // or UpdateList would see a difference and rebuild on each call.
        lastRewardList.push_back(state->ggkRewardList[static_cast<size_t>(k)]);
        if (state->IsUsedGGKCard(k) || !templ || !root) continue;
        GameObject* tile = Object::Instantiate(*templ, root);
        if (!tile) continue;
        tile->SetActive(true);
        ThemeCard* card = tile->GetComponent<ThemeCard>();
        if (!card) continue;
        if (Button* button = tile->GetComponent<Button>()) {
            // k is the position in the deck, not in the visible list. With card 0 used, the first
            // tile still passes 1.
            button->onClick.AddListener([this, k] {
                AudioManager::NormalButtonClick();
                OnClickCard(k);
            });
        }
        card->UpdateInfo(k);
        cardList.emplace_back(card);
        ++created;
        if (!tipsPlaced) {
            UpdateTipsEffect(tile);
            tipsPlaced = true;
        }
    }
    if (!tipsPlaced) Show(tipsEffect, false);
    UpdateNextCard(created < kNextCardBelow);
}

// With an unchanged deck the existing tiles are kept and just shown or hidden by their used mark.
// The pointer effect then moves to the first tile still shown, since its old tile may have been
// hidden along with it.
void GGKPanel::UpdateList() {
    LuckyDrawCtrl* state = State();
    if (lastRewardList != state->ggkRewardList) {
        RefreshCardList();
        return;
    }
    int visible = 0;
    GameObject* first = nullptr;
    for (const Handle<ThemeCard>& tile : cardList) {
        ThemeCard* card = tile.Get();
        if (!card) continue;
        const bool shown = !state->IsUsedGGKCard(card->cardIndex);
        card->gameObject()->SetActive(shown);
        if (shown) {
            ++visible;
            if (!first) first = card->gameObject();
        }
    }
    if (first)
        UpdateTipsEffect(first);
    else
        Show(tipsEffect, false);
    UpdateNextCard(visible < kNextCardBelow);
}

void GGKPanel::UpdateNextCard(bool bShow) {
    GameObject* tile = nextTile.Get();
    if (bShow) {
        if (tile) {
            tile->SetActive(true);
            // Tiles created by a rebuild are added after this one under a shared parent, so it has
            // to be moved back to the end.
            tile->transform()->SetAsLastSibling();
        }
        StartNextTimer();
    } else {
        if (tile) tile->SetActive(false);
        if (Text* text = nextTimeText.Get()) text->SetText("");
        ClearNextTimer();
    }
}

void GGKPanel::StartNextTimer() {
    // Stopping the old countdown first leaves at most one running, however often the list is
    // updated. None starts while the panel is inactive; a later UpdateList can start it.
    ClearNextTimer();
    if (isActiveAndEnabled()) nextTimeTimer = StartRoutine(INextTime());
}

void GGKPanel::ClearNextTimer() {
    if (nextTimeTimer) StopRoutine(nextTimeTimer);
    nextTimeTimer = {};
}

Routine GGKPanel::INextTime() {
    // The day turned (another countdown may have taken the day-change flag; the deck tells too): the
    // new day dealt a new deck.
    return LDPlayCaption::INextTime(
        nextTimeText, kNextCardsText, [this] { return lastRewardList != State()->ggkRewardList; },
        [this] {
            // The handle is dropped first because UpdateList reaches ClearNextTimer, which would
            // otherwise stop the routine this callback belongs to.
            nextTimeTimer = {};
            // An open card is not disturbed by a new deck. OnCloseActionView calls UpdateList,
            // which then notices the change.
            if (!IsSpin()) UpdateList();
        });
}

void GGKPanel::OnClickCard(int cardIndex) {
    LuckyDrawCtrl* state = State();
    // The daily allowance is checked before the card itself, so once it is used up a click on any
    // tile brings up the unlock dialog and opens nothing.
    if (state->GetGGKTodayUseCount() >= LuckyDrawCtrl::kFreeScratches) {
        Show(unlockDialog, true);
        return;
    }
    if (cardIndex < 0 || cardIndex >= static_cast<int>(state->ggkRewardList.size())) return;
    const int rewardID = state->ggkRewardList[static_cast<size_t>(cardIndex)];
    // A negative reward id marks a slot that cannot be opened.
    if (rewardID < 0 || state->IsUsedGGKCard(cardIndex)) return;
    if (LDSoundCtrl* sound = LDSoundCtrl::sInstance) sound->PopGGKPanel();
    if (LuckyDrawMenu* menu = LuckyDrawMenu::sInstance) menu->ShowBtns(false);
    Show(listView, false);
    Show(actionView, true);
    if (ThemeCard* large = actionShowCard.Get()) large->UpdateInfo(cardIndex);
    // Themes repeat along the deck: cards whose indexes differ by kThemeCount share one. A list
    // that is not empty must therefore hold at least kThemeCount entries.
    const int theme = state->ggkThemeList.empty()
                          ? 0
                          : state->ggkThemeList[static_cast<size_t>(cardIndex % LuckyDrawCtrl::kThemeCount)];
    const std::vector<int> cells = CThemeData::CreateIconList(rewardID, theme);
    // The previous card goes before the new one is made, and the handle is emptied so that an
    // early return below leaves no stale card behind.
    if (ScratchCard* old = scratchCard.Get()) Object::Destroy(old->gameObject());
    scratchCard = {};
    GameObject* templ = scratchTemplate.Get();
    if (!templ) return;
    GameObject* copy = Object::Instantiate(*templ, templ->transform()->parent());
    if (!copy) return;
    copy->SetActive(true);
    ScratchCard* card = copy->GetComponent<ScratchCard>();
    if (!card) return;
    card->SetRewards(cells, rewardID, cardIndex);
    scratchCard = Handle<ScratchCard>(card);
}

void GGKPanel::UnlockCard() {
    if (!AdCtrl::instance) return;
    // The advert may outlast the panel, so the callback holds a handle rather than a bare pointer.
    // The upload happens either way, the unlock only if the panel still exists.
    AdCtrl::instance->ShowLuckyDrawAds([handle = Handle<GGKPanel>(this)] {
        GameMain::Upload103("ggk_video", "", "", "");
        if (GGKPanel* self = handle.Get()) self->UnlockFinish();
    });
}

void GGKPanel::UnlockFinish() {
    // Resetting the count lets OnClickCard pass its allowance check again; the player still has to
    // click a tile.
    State()->ResetGGKTodayUseCount();
    Show(unlockDialog, false);
}

void GGKPanel::ThanksCard() {
    Show(unlockDialog, false);
}

void GGKPanel::OnCloseActionView() {
    ScratchCard* card = scratchCard.Get();
    // While the card is busy, the close button just hurries it along and the view stays open. A
    // later press, once IsDoing is false, closes it.
    if (card && card->IsDoing()) {
        card->FastDoing();
        return;
    }
    if (card) Object::Destroy(card->gameObject());
    scratchCard = {};
    if (LuckyDrawMenu* menu = LuckyDrawMenu::sInstance) menu->ShowBtns(true);
    Show(listView, true);
    Show(actionView, false);
    // Runs after the views are switched, so a card used meanwhile disappears from the list and the
    // countdown tile is brought up to date.
    UpdateList();
}

bool GGKPanel::IsSpin() const {
    const GameObject* view = actionView.Get();
    // activeSelf ignores the parents, so a card left open still counts while the whole page is
    // hidden. The dialog check below asks for real visibility instead.
    return view && view->activeSelf();
}

bool GGKPanel::IsUnlockDialogShown() const {
    const GameObject* dialog = unlockDialog.Get();
    return dialog && dialog->activeInHierarchy();
}

void GGKPanel::UpdateTipsEffect(GameObject* tile) {
    GameObject* effect = tipsEffect.Get();
    if (!effect || !tile) return;
    // The effect keeps its local placement under the new parent, and the fixed offset is then
    // measured from the tile.
    effect->transform()->SetParent(tile->transform(), false);
    if (RectTransform* rect = effect->GetComponent<RectTransform>()) rect->anchoredPosition = {60.0f, -60.0f};
    effect->SetActive(true);
}

std::vector<GameObject*> GGKPanel::VisibleTiles() const {
    std::vector<GameObject*> tiles;
    for (const Handle<ThemeCard>& tile : cardList) {
        // Tiles under a hidden parent are left out too, so the result is empty while a card covers
        // the list.
        if (ThemeCard* card = tile.Get(); card && card->gameObject()->activeInHierarchy())
            tiles.push_back(card->gameObject());
    }
    return tiles;
}
