/*
 * Draws a random reward set, shows it as cells and pays it out. UpdateUI starts a showing: it
 * clears the old cells, stores the new draw in rewardList and coinAmount, and resets mGranted so
 * that a grant is possible. The thanks, close and advert buttons all lead to GrantAndHide, the
 * advert path setting isDoubleReward first. Within one showing, mGranted keeps a second click from
 * paying again.
 */
#include "menus/SuperShakePanel.h"

#include <algorithm>
#include <string>

#include "board/CoinManager.h"
#include "board/FlyEffectCtrl.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/clock/Random.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace {

constexpr float kThanksDelay = 2.0f;
constexpr int kFlyCoins = 1;
constexpr int kFlyShake = 2;
constexpr int kFlyWall = 3;

// Draws among the kinds from firstKind up that still fit in valueLeft, or returns -1 when none
// does. With 15 left and firstKind 0, kinds 0 and 1 fit.
int PickAmong(int firstKind, int valueLeft) {
    std::vector<int> fitting;
    for (int kind = firstKind; kind < static_cast<int>(SuperShakePanel::itemValueList.size()); ++kind) {
        if (SuperShakePanel::itemValueList[kind] <= valueLeft) fitting.push_back(kind);
    }
    if (fitting.empty()) return -1;
    return fitting[static_cast<std::size_t>(Random::Range(0, static_cast<int>(fitting.size())))];
}

// A missing child or component is skipped, so the rest of the cell is still filled.
template <class T>
void SetChild(GameObject& cell, const char* child, auto&& apply) {
    if (Transform* t = cell.transform()->Find(child)) {
        if (T* widget = t->gameObject()->GetComponent<T>()) apply(*widget);
    }
}

}  // namespace

// The first pick is never plain coins; later picks may be, and coins take whatever value is left. Coin
// bundles turn into 15 coins each, so the set is at most one item use plus coins.
SuperShakePanel::PickedRewards SuperShakePanel::PickRewards(int totalValue) {
    PickedRewards picked;
    int valueLeft = totalValue;
    const int first = PickAmong(KIND_COIN_BUNDLE, valueLeft);
    // Below 15 neither a bundle nor an item fits: the total is paid as coins and rewardList stays
    // empty. A negative total gives 0.
    if (first < 0) {
        picked.coinAmount = std::max(0, totalValue);
        return picked;
    }
    picked.rewardList.push_back(first);
    valueLeft -= itemValueList[first];
    // The loop must end: a coins pick breaks out, and another pick lowers valueLeft by at least
    // 15. PickAmong cannot return -1 here, since coins are worth 1 and valueLeft is at least 1.
    while (valueLeft > 0) {
        const int kind = PickAmong(KIND_COINS, valueLeft);
        picked.rewardList.push_back(kind);
        if (kind == KIND_COINS) {
            picked.coinAmount = valueLeft;
            break;
        }
        valueLeft -= itemValueList[kind];
    }
    // Bundles are folded after the drawing because a coins pick assigns coinAmount instead of
    // adding to it. A bundle followed by coins with 25 left gives 25, and 15 more makes 40.
    for (int& kind : picked.rewardList) {
        if (kind != KIND_COIN_BUNDLE) continue;
        kind = KIND_COINS;
        picked.coinAmount += itemValueList[KIND_COIN_BUNDLE];
    }
    return picked;
}

SuperShakePanel::SuperShakePanel() {
    RegisterMessageHandler("UpdateUI", [this](const std::string&) { UpdateUI(); });
}

void SuperShakePanel::Read(const ComponentData& data) {
    closeBtn = data.GetRef<Button>("closeBtn");
    thanksBtn = data.GetRef<Button>("thanksBtn");
    adBtn = data.GetRef<Button>("adBtn");
    rewardGrid = data.GetObjectRef("rewardGrid");
    rewardCellTemplate = data.GetObjectRef("rewardCellTemplate");
}

void SuperShakePanel::Awake() {
    if (mWired) return;
    mWired = true;
    if (Button* b = thanksBtn.Get()) b->onClick.AddListener([this] { OnThanksClick(); });
    if (Button* b = closeBtn.Get()) b->onClick.AddListener([this] { OnCloseClick(); });
    if (Button* b = adBtn.Get()) b->onClick.AddListener([this] { OnAdClick(); });
}

void SuperShakePanel::UpdateUI() {
    ClearCells();
    if (Button* b = thanksBtn.Get()) b->gameObject()->SetActive(false);
    if (isActiveAndEnabled()) StartRoutine(IShowThanks());

    PickedRewards picked = PickRewards();
    rewardList = std::move(picked.rewardList);
    coinAmount = picked.coinAmount;
    isDoubleReward = false;
    mGranted = false;

    // Coin entries get no cell here: coins from all picks share the one cell after the loop.
    for (int kind : rewardList) {
        if (kind == KIND_SHAKE_USE) AddCell("icon_shake", 1, TextKeys::kShakeUse);
        if (kind == KIND_WALL_USE) AddCell("icon_wall", 1, TextKeys::kWallUse);
    }
    if (coinAmount > 0) AddCell("icon_coin", coinAmount, 0);
}

Routine SuperShakePanel::IShowThanks() {
    co_await WaitSeconds{kThanksDelay};
    if (Button* b = thanksBtn.Get()) b->gameObject()->SetActive(true);
}

void SuperShakePanel::ClearCells() {
    for (const Handle<GameObject>& cell : rewardCells) {
        if (GameObject* c = cell.Get()) {
            // Hidden as well as destroyed, so the old cell is out of sight even if destruction
            // takes effect later.
            c->SetActive(false);
            Object::Destroy(c);
        }
    }
    rewardCells.clear();
}

void SuperShakePanel::AddCell(const char* sprite, int amount, int nameKey) {
    const GameObject* model = rewardCellTemplate.Get();
    GameObject* grid = rewardGrid.Get();
    if (!model || !grid) return;
    GameObject* cell = Object::Instantiate(*model, grid->transform());
    if (!cell) return;
    cell->SetActive(true);
    SetChild<Image>(*cell, "Icon", [&](Image& image) { image.SetSprite(sprite); });
    SetChild<Text>(*cell, "Amount", [&](Text& text) { text.SetText(std::to_string(amount)); });
    SetChild<Text>(*cell, "Name", [&](Text& text) {
        text.SetText(nameKey > 0 ? LanguageCtrl::GetWordByKey(nameKey) : std::string());
    });
    rewardCells.emplace_back(cell);
}

void SuperShakePanel::OnThanksClick() {
    AudioManager::NormalButtonClick();
    GrantAndHide();
}

void SuperShakePanel::OnCloseClick() {
    AudioManager::CloseButtonClick();
    GrantAndHide();
}

// A closed or missing video keeps the panel open with the single reward still to take.
void SuperShakePanel::OnAdClick() {
    AudioManager::NormalButtonClick();
    if (!showRewardedAd || mGranted) return;
    // The panel may be gone when the video ends, so the callback holds a handle and looks the
    // panel up again.
    Handle<SuperShakePanel> self(this);
    showRewardedAd([self] {
        SuperShakePanel* panel = self.Get();
        // Thanks or close may have paid the single reward while the video was pending; the
        // doubling is then dropped.
        if (!panel || panel->mGranted) return;
        panel->isDoubleReward = true;
        panel->GrantAndHide();
    });
}

bool SuperShakePanel::Contains(int kind) const {
    return std::find(rewardList.begin(), rewardList.end(), kind) != rewardList.end();
}

void SuperShakePanel::GrantAndHide() {
    // mGranted starts true, so closing before the first draw pays nothing and just hides the
    // panel.
    if (!mGranted) {
        mGranted = true;
        // Doubling covers coins and item uses alike: 15 coins and one shake use become 30 and two.
        const int times = isDoubleReward ? 2 : 1;
        CoinCtrl* wallet = CoinCtrl::sInstance;
        FlyEffectCtrl* fly = FlyEffectCtrl::sInstance;
        if (wallet && coinAmount * times > 0) {
            wallet->AddCoin(coinAmount * times);
            if (fly) fly->FlyEffect(kFlyCoins, 0);
        }
        // Checking for presence is enough with the default total of 40, as two item uses would
        // cost at least 50.
        if (wallet && Contains(KIND_WALL_USE)) {
            if (fly) fly->FlyEffect(kFlyWall, 0);
            wallet->AddItemCanUseAmount(CoinCtrl::WALL_ITEM, times);
        }
        if (wallet && Contains(KIND_SHAKE_USE)) {
            wallet->AddItemCanUseAmount(CoinCtrl::SHAKE_ITEM, times);
            if (fly) fly->FlyEffect(kFlyShake, 0);
        }
        if (CoinManager::sInstance) {
            if (MainMenu* menu = MainMenu::sInstance) menu->UpdateUI();
        }
    }
    gameObject()->SetActive(false);
    if (MainMenu* menu = MainMenu::sInstance) menu->ClosePanel("superShakePanel");
}
