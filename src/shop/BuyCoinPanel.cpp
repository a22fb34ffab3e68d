/*
 * Offers coins for a rewarded video while the wallet has grants left. UpdateUI picks the advert or
 * the grey button from the wallet's count; a press runs OnWatchAd, whose callback leads to
 * OnWatchAdSuccess, where the coins are paid and the panel hides. The count lives in CoinCtrl, and
 * the panel keeps no copy of it.
 */
#include "shop/BuyCoinPanel.h"

#include <string>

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

void BuyCoinPanel::Read(const ComponentData& data) {
    closeBtn = data.GetRef<Button>("closeBtn");
    adBtn = data.GetRef<Button>("adBtn");
    greyBtn = data.GetRef<Button>("greyBtn");
    remainText = data.GetRef<Text>("remainText");
    RegisterMessageHandler("UpdateUI", [this](const std::string&) { UpdateUI(); });
}

void BuyCoinPanel::Awake() {
    // A second Awake must not add the listeners again, or one tap would run each of them twice.
    if (mWired) return;
    mWired = true;
    if (Button* b = closeBtn.Get()) {
        b->onClick.AddListener([this] {
            AudioManager::CloseButtonClick();
            Hide();
        });
    }
    if (Button* b = adBtn.Get()) {
        b->onClick.AddListener([this] {
            AudioManager::NormalButtonClick();
            OnWatchAd();
        });
    }
    if (Button* b = greyBtn.Get()) b->onClick.AddListener([] { AudioManager::NormalButtonClick(); });
}

void BuyCoinPanel::UpdateUI() {
    // Sent on each call, so using UpdateUI as a plain refresh adds a report too.
    GameMain::Upload103("push_nickels_click", "", "", "");
    // Without a wallet the count is 0, which shows the grey button.
    const int remain = CoinCtrl::sInstance ? CoinCtrl::sInstance->watchAdAddCoinRemainCount : 0;
    std::string text = LanguageCtrl::GetWordByKey(TextKeys::kAdGrantsLeft);
    if (std::size_t at = text.find(TextKeys::kTimePlaceholder); at != std::string::npos)
        text.replace(at, TextKeys::kTimePlaceholder.size(), std::to_string(remain));
    if (Text* t = remainText.Get()) t->SetText(text);
    if (Button* b = adBtn.Get()) b->gameObject()->SetActive(remain > 0);
    if (Button* b = greyBtn.Get()) b->gameObject()->SetActive(remain <= 0);
}

void BuyCoinPanel::OnWatchAd() {
    GameMain::Upload103("push_nickels_buy", "", "", "");
    if (!showRewardedAd) return;
    // The panel may be gone when the video ends; the Handle then gives null and nothing is paid.
    Handle<BuyCoinPanel> self(this);
    showRewardedAd([self] {
        if (BuyCoinPanel* panel = self.Get()) panel->OnWatchAdSuccess();
    });
}

// Paid once per finished video, and only while grants are left: a second answer for the same video,
// or one that comes after the day's last grant, pays nothing.
void BuyCoinPanel::OnWatchAdSuccess() {
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet || wallet->watchAdAddCoinRemainCount <= 0) return;
    GameMain::Upload103("push_nickels_get", "", "", "");
    GameMain::Upload103("push_coins_get", "2", "", "");
    wallet->AddCoin(kCoinsPerVideo);
    wallet->UseWatchAdAddCoinChance();
    // The coins and the used chance are booked first, so the HUD redraws with the new balance.
    if (MainMenu::sInstance) MainMenu::sInstance->UpdateUI();
    Hide();
}

void BuyCoinPanel::Hide() {
    gameObject()->SetActive(false);
}
