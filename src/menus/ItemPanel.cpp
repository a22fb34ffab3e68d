/*
 * Runs a panel that offers one item. UpdateUI reads the item's state from the wallet and picks the
 * button to show; the free, use and advert buttons all end in UseTheItem, which books the use in
 * the wallet, applies the item's effect, hides the panel and has the main menu recheck its item
 * buttons. While the item is active, a routine counts down and then calls UpdateUI again.
 * nextTimer holds that routine, so a refresh or hiding the panel can stop it.
 */
#include "menus/ItemPanel.h"

#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace {

void Show(const Handle<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

std::string CooldownText(int secondsLeft) {
    std::string text = LanguageCtrl::GetWordByKey(TextKeys::kItemCooldown);
    const std::string seconds = std::to_string(secondsLeft);
    // Replaces the first placeholder; a translation without one is shown as it is, still followed
    // by the "s".
    if (std::size_t at = text.find(TextKeys::kTimePlaceholder); at != std::string::npos)
        text.replace(at, TextKeys::kTimePlaceholder.size(), seconds);
    return text + "s";
}

}  // namespace

ItemPanel::ItemPanel(int item) : itemID(item) {
    RegisterMessageHandler("UpdateUI", [this](const std::string&) { UpdateUI(); });
}

void ItemPanel::Read(const ComponentData& data) {
    closeBtn = data.GetRef<Button>("closeBtn");
    freeBtn = data.GetRef<Button>("freeBtn");
    adBtn = data.GetRef<Button>("adBtn");
    useBtn = data.GetRef<Button>("useBtn");
    greyBtn = data.GetRef<Button>("greyBtn");
    greyUseBtn = data.GetRef<Button>("greyUseBtn");
    useAmountObj = data.GetObjectRef("useAmountObj");
    leftTimeText = data.GetRef<Text>("leftTimeText");
}

void ItemPanel::Awake() {
    // A second pass would add the listeners again, and one click would then use the item twice.
    if (mWired) return;
    mWired = true;
    if (Button* b = closeBtn.Get()) b->onClick.AddListener([this] { OnCloseClick(); });
    if (Button* b = freeBtn.Get()) b->onClick.AddListener([this] { OnFreeClick(); });
    if (Button* b = useBtn.Get()) b->onClick.AddListener([this] { OnUseClick(); });
    if (Button* b = adBtn.Get()) b->onClick.AddListener([this] { OnAdClick(); });
    // The grey buttons only say "not now".
    for (const Handle<Button>* grey : {&greyBtn, &greyUseBtn}) {
        if (Button* b = grey->Get()) b->onClick.AddListener([] { AudioManager::NormalButtonClick(); });
    }
}

void ItemPanel::UpdateUI() {
    // Stops the old countdown before a new one may start, or two routines would write the same
    // text. Everything is hidden next, so the branches below only have to switch on what they
    // need.
    StopTimer();
    if (Text* text = leftTimeText.Get()) text->SetText("");
    for (const Handle<Button>* button : {&freeBtn, &adBtn, &useBtn, &greyBtn, &greyUseBtn})
        Show(*button, false);
    if (GameObject* tag = useAmountObj.Get()) tag->SetActive(false);

    const CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) return;
    const int owned = wallet->GetItemCanUseAmount(itemID);
    SetUseAmount(owned);

    const bool showTag = owned > 0;
    // The active period comes before the free use, and the free use before owned ones. With a free
    // use and 2 owned, an active item shows greyUseBtn with the tag at 2; once the period is over,
    // freeBtn appears without the tag.
    if (wallet->IsInItemCD(itemID)) {
        Show(showTag ? greyUseBtn : greyBtn, true);
        if (isActiveAndEnabled()) nextTimer = StartRoutine(ITimer());
    } else if (wallet->IsItemCanFreeUse(itemID)) {
        Show(freeBtn, true);
        // The tag stays hidden, because the free use does not touch the owned ones.
        return;
    } else if (!showTag) {
        Show(adBtn, true);
        return;
    } else {
        Show(useBtn, true);
    }
    if (GameObject* tag = useAmountObj.Get()) tag->SetActive(showTag);
}

void ItemPanel::SetUseAmount(int amount) {
    GameObject* tag = useAmountObj.Get();
    if (!tag) return;
    Text* text = tag->GetComponent<Text>();
    // The text may sit on the tag itself or on a child; true also searches inactive children, as
    // UpdateUI has just hidden the tag.
    if (!text) text = tag->GetComponentInChildren<Text>(true);
    if (text) text->SetText(std::to_string(amount));
}

// Counts the item's active time down on the panel; at its end the panel offers the item again.
Routine ItemPanel::ITimer() {
    while (true) {
        const CoinCtrl* wallet = CoinCtrl::sInstance;
        // Without a wallet the time left counts as 0, which ends the loop.
        const int left = wallet ? wallet->GetItemCDOverTime(itemID) : 0;
        if (Text* text = leftTimeText.Get()) text->SetText(CooldownText(left));
        if (left <= 0) break;
        // Looks five times a second, so the shown number changes soon after the real second does.
        co_await WaitSeconds{0.2f};
    }
    // The time left is cut to whole seconds, so at 0 up to a second may remain in which IsInItemCD
    // is still true. Refreshing at once could show the grey button again.
    co_await WaitSeconds{1.0f};
    UpdateUI();
}

void ItemPanel::OnFreeClick() {
    AudioManager::NormalButtonClick();
    GameMain::Upload103(BuyEvent(), "1", "", "");
    UseTheItem();
}

void ItemPanel::OnUseClick() {
    AudioManager::NormalButtonClick();
    GameMain::Upload103(BuyEvent(), "1", "", "");
    UseTheItem();
}

// The video pays only when watched to the end; a closed or missing one leaves the panel as it was.
void ItemPanel::OnAdClick() {
    AudioManager::NormalButtonClick();
    GameMain::Upload103(BuyEvent(), "2", "", "");
    // Without a video source the click is still reported, but nothing is spent.
    if (!showRewardedAd) return;
    // The panel may be gone when the video ends, so the callback holds a handle and checks it
    // instead of keeping a bare pointer.
    Handle<ItemPanel> self(this);
    showRewardedAd([self] {
        ItemPanel* panel = self.Get();
        if (!panel) return;
        GameMain::Upload103(panel->GetEvent(), "", "", "");
        panel->UseTheItem();
    });
}

void ItemPanel::OnCloseClick() {
    AudioManager::CloseButtonClick();
    Hide();
}

// The use is booked before the effect is applied, and the main menu looks at its item buttons
// last, when the wallet already holds the new state.
void ItemPanel::UseTheItem() {
    if (CoinCtrl* wallet = CoinCtrl::sInstance) wallet->UseItem(itemID);
    ApplyItem();
    Hide();
    if (MainMenu* menu = MainMenu::sInstance) menu->CheckItemBtn();
}

void ItemPanel::StopTimer() {
    if (nextTimer) StopRoutine(nextTimer);
    nextTimer = {};
}

void ItemPanel::Hide() {
    StopTimer();
    gameObject()->SetActive(false);
    if (MainMenu* menu = MainMenu::sInstance) menu->ClosePanel(PanelName());
}
