/*
 * Builds the pack list from two hidden cell templates, takes purchases from the buy buttons and
 * runs the gift countdown. Both views go through ShowPacks, which replaces the cells, and then
 * LayOut, which places them. sellItemList and sellItemPacks run in parallel, so one index gives a
 * cell and its pack id. waitingPack is the lock on buying: OnBuyItem sets it, the store's answer
 * clears it through SetWaiting, and ShowWaiting applies its state to the cells that exist. Goods
 * are added by the static AddItems, which needs no panel.
 */
#include "shop/BigShopPanel.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/GameMain.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "money/MoneyFormat.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "shop/CShopItemData.h"
#include "shop/IAPManager.h"
#include "ui/AudioManager.h"
#include "ui/GameObjContainer.h"
#include "ui/LanguageCtrl.h"
#include "ui/MessageBox.h"
#include "ui/TextKeys.h"

namespace {

// Parts of a cell, by its GameObjContainer's index.
constexpr int kFirstContent = 0;  // wall, shake, slot spins, coins: 0 to 3
// After the four contents the two templates number their parts differently: index 4 is the price
// in a small cell but the sale label in a big one, so a cell must be read with the constants of
// its own kind.
constexpr int kSmallPrice = 4;
constexpr int kSmallBuy[] = {5, 6};
constexpr int kBigSale = 4;
constexpr int kBigPrice = 5;
constexpr int kBigOriPrice = 6;
constexpr int kBigName = 7;
constexpr int kBigBuy[] = {8, 9};
constexpr float kCellGap = 24.0f;
constexpr float kGiftRefreshSeconds = 0.2f;
// The wait sign on a pack's buy button, and how fast it turns (degrees a second).
constexpr const char* kWaitingSign = "Waiting";
constexpr const char* kPriceLabel = "Price";
constexpr float kWaitTurnSpeed = -240.0f;

// Puts the time in place of the first placeholder of the translated text. A translation without
// the placeholder comes back unchanged, and negative seconds count as 0.
std::string WithTime(int key, int seconds) {
    std::string text = LanguageCtrl::GetWordByKey(key);
    if (std::size_t at = text.find(TextKeys::kTimePlaceholder); at != std::string::npos)
        text.replace(at, TextKeys::kTimePlaceholder.size(), MainMenu::GetLeftTimeStr(std::max(0, seconds)));
    return text;
}

// The label may sit on the part itself or on one of its children; the part's own is tried first. A
// missing part or label is skipped.
void SetText(GameObject* part, const std::string& value) {
    if (!part) return;
    Text* text = part->GetComponent<Text>();
    if (!text) text = part->GetComponentInChildren<Text>(true);
    if (text) text->SetText(value);
}

}  // namespace

void BigShopPanel::Read(const ComponentData& data) {
    bigSellItem = data.GetObjectRef("bigSellItem");
    smallSellItem = data.GetObjectRef("smallSellItem");
    expandObj = data.GetObjectRef("expandObj");
    rewardPart = data.GetObjectRef("rewardPart");
    expandBtn = data.GetRef<Button>("expandBtn");
    closeBtn = data.GetRef<Button>("closeBtn");
    giftBtn = data.GetRef<Button>("giftBtn");
    greyGiftBtn = data.GetRef<Button>("greyGiftBtn");
    clickPassBtn = data.GetRef<Button>("clickPassBtn");
    giftDescText = data.GetRef<Text>("giftDescText");
    // Lets UpdateUI be triggered by name; the message's argument is ignored.
    RegisterMessageHandler("UpdateUI", [this](const std::string&) { UpdateUI(); });
}

void BigShopPanel::Start() {
    // The templates are hidden because they serve only as originals; MakeCell switches its copies
    // on.
    for (Handle<GameObject>* cell : {&bigSellItem, &smallSellItem}) {
        if (GameObject* object = cell->Get()) object->SetActive(false);
    }
    if (Button* b = expandBtn.Get()) {
        b->onClick.AddListener([this] {
            AudioManager::NormalButtonClick();
            OnExpandSell();
        });
    }
    if (Button* b = closeBtn.Get()) {
        b->onClick.AddListener([this] {
            AudioManager::CloseButtonClick();
            OnClosePanel();
        });
    }
    if (Button* b = clickPassBtn.Get()) {
        b->onClick.AddListener([this] {
            AudioManager::NormalButtonClick();
            if (GameObject* part = rewardPart.Get()) part->SetActive(false);
        });
    }
    if (Button* b = greyGiftBtn.Get()) {
        b->onClick.AddListener([this] {
            AudioManager::NormalButtonClick();
            OnGreyGift();
        });
    }
    UpdateUI();
}

void BigShopPanel::Update() {
    if (waitingPack == 0) return;
    // At -240 degrees a second a full turn takes 1.5 s, and a frame of 0.05 s adds -12 degrees.
    waitAngle += kWaitTurnSpeed * Time::deltaTime();
    for (const Handle<GameObject>& cell : sellItemList) {
        GameObject* object = cell.Get();
        Transform* sign = object ? object->transform()->Find(std::string("BuyBtn/") + kWaitingSign) : nullptr;
        RectTransform* rect = sign ? sign->gameObject()->GetComponent<RectTransform>() : nullptr;
        if (rect && sign->gameObject()->activeSelf()) rect->SetRotation(waitAngle);
    }
}

void BigShopPanel::OnGreyGift() {
    MessageBox::ShowMessage(WithTime(TextKeys::kNextGiftIn, PropCtrl::GetRewardLeftTime()));
}

bool BigShopPanel::IsSmallPack(int packID) {
    return (packID >= 1 && packID <= 3) || packID == 18;
}

void BigShopPanel::UpdateUI() {
    UpdateFreeItem();
    ShowPacks(showID, static_cast<int>(std::size(showID)));
    if (GameObject* expand = expandObj.Get()) expand->SetActive(true);
    LayOut();
}

void BigShopPanel::OnExpandSell() {
    ShowPacks(expandID, static_cast<int>(std::size(expandID)));
    // Must come before LayOut, which gives the expand object a place whenever it is active.
    if (GameObject* expand = expandObj.Get()) expand->SetActive(false);
    LayOut();
}

void BigShopPanel::ShowPacks(const int* ids, int count) {
    for (const Handle<GameObject>& cell : sellItemList) {
        if (GameObject* object = cell.Get()) Object::DestroyImmediate(object);
    }
    sellItemList.clear();
    sellItemPacks.clear();
    for (int i = 0; i < count; ++i) {
        // A pack that is not in the table, or whose template is missing, is left out of both
        // lists, which keeps their indexes matched.
        if (GameObject* cell = MakeCell(ids[i])) {
            sellItemList.emplace_back(cell);
            sellItemPacks.push_back(ids[i]);
        }
    }
    // New cells know nothing of a purchase already running, so a rebuild in the middle of one has
    // to apply the waiting state again.
    ShowWaiting();
}

GameObject* BigShopPanel::MakeCell(int packID) {
    const CShopItemData* pack = CShopItemData::Find(packID);
    const bool small = IsSmallPack(packID);
    GameObject* original = (small ? smallSellItem : bigSellItem).Get();
    if (!pack || !original) return nullptr;
    GameObject* cell = Object::Instantiate(*original, original->transform()->parent());
    const GameObjContainer* parts = cell ? cell->GetComponent<GameObjContainer>() : nullptr;
    if (!parts) return cell;
    cell->SetActive(true);
    // The kind numbers 0 to 3 double as part indexes. A pack with 50 coins and no walls shows the
    // coin part with "50" and hides the wall part.
    for (int kind = CShopItemData::kWallKind; kind <= CShopItemData::kCoinKind; ++kind) {
        GameObject* part = parts->GetGameObj(kFirstContent + kind);
        if (!part) continue;
        const int amount = pack->GetRewardAmount(kind);
        part->SetActive(amount > 0);
        if (amount > 0) SetText(part, std::to_string(amount));
    }
    if (small) {
        SetText(parts->GetGameObj(kSmallPrice), MoneyFormat::Dollars(pack->price));
    } else {
        SetText(parts->GetGameObj(kBigSale), std::to_string(pack->sale) + "%");
        SetText(parts->GetGameObj(kBigPrice), MoneyFormat::Dollars(pack->price));
        SetText(parts->GetGameObj(kBigOriPrice), "Only " + MoneyFormat::Dollars(pack->oriPrice));
        SetText(parts->GetGameObj(kBigName), LanguageCtrl::GetWordByKey(pack->nameID));
    }
    for (int index : small ? kSmallBuy : kBigBuy) {
        GameObject* part = parts->GetGameObj(index);
        if (Button* buy = part ? part->GetComponent<Button>() : nullptr) {
            // The id is captured by value because the listener outlives this call.
            buy->onClick.AddListener([this, packID] {
                AudioManager::NormalButtonClick();
                OnBuyItem(packID);
            });
        }
    }
    return cell;
}

// Big cells take a row each, small ones two to a row; the expand button closes the list. The list's
// content grows to hold them all.
void BigShopPanel::LayOut() {
    // The content is the big template's parent, and MakeCell puts each copy under the parent of
    // its template.
    GameObject* original = bigSellItem.Get();
    RectTransform* content = original ? original->transform()->parent()->gameObject()->GetComponent<RectTransform>()
                                      : nullptr;
    if (!content) return;
    const float width = content->rect().width;
    float y = -kCellGap;
    float rowHeight = 0.0f;
    int smallInRow = 0;
    // Moves y down past the current row. A row 200 high that starts at -24 leaves y at -248; while
    // rowHeight is 0, as before the first cell, nothing is added.
    auto endRow = [&] {
        y -= rowHeight + (rowHeight > 0 ? kCellGap : 0.0f);
        rowHeight = 0.0f;
        smallInRow = 0;
    };
    std::vector<GameObject*> placed;
    for (const Handle<GameObject>& cell : sellItemList) placed.push_back(cell.Get());
    if (GameObject* expand = expandObj.Get(); expand && expand->activeSelf()) placed.push_back(expand);
    for (GameObject* object : placed) {
        RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        // Width decides here, not the pack id, so the expand object is judged by the same rule. In
        // a list 700 wide, two cells of 330 need 684 with the gap and share a row; the extra 1 is
        // a small tolerance.
        const bool small = rect->sizeDelta.x * 2 + kCellGap <= width + 1.0f;
        if (!small || smallInRow == 2) endRow();
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        rect->pivot = {0.5f, 1.0f};
        // Cells hang from their top centre, so x is an offset from the middle of the list: two
        // cells of 330 sit at -177 and 177, which leaves the gap of 24 between them.
        const float x = small ? (smallInRow == 0 ? -1.0f : 1.0f) * (rect->sizeDelta.x + kCellGap) * 0.5f : 0.0f;
        rect->anchoredPosition = {x, y};
        rowHeight = std::max(rowHeight, rect->sizeDelta.y);
        // A big cell marks its row as full with 2, so a small one after it starts a new row.
        smallInRow = small ? smallInRow + 1 : 2;
    }
    endRow();
    // y ends one gap below the last row, so its negative is the full height: a single row of 200
    // gives 24 + 200 + 24 = 248.
    content->sizeDelta.y = -y;
}

void BigShopPanel::OnBuyItem(int buyID) {
    const CShopItemData* pack = CShopItemData::Find(buyID);
    // One purchase at a time: the buttons are off while the store answers, and a press that slips
    // through (the bot's, a second finger) is not a second purchase.
    if (!pack || waitingPack != 0) return;
    // The lock goes on before the store is asked, because iap can call the failure callback before
    // it returns. Set afterwards, it would undo that callback's SetWaiting(0) and leave the
    // buttons off.
    SetWaiting(buyID);
    // The answer may come after this panel is destroyed, so the callbacks hold a Handle and skip
    // the panel if it is gone. The failure message is shown either way.
    Handle<BigShopPanel> self(this);
    IAPManager::Instance()->iap(
        pack->ipaID,
        [self, buyID] {
            if (BigShopPanel* panel = self.Get()) panel->OnBuySuccessNormal(buyID);
        },
        [self](PurchaseFailure why) {
            if (BigShopPanel* panel = self.Get()) panel->SetWaiting(0);
            MessageBox::ShowMessage(LanguageCtrl::GetWordByKey(
                why == PurchaseFailure::Cancelled ? TextKeys::kPurchaseCancelled : TextKeys::kPurchaseFailed));
        });
}

void BigShopPanel::SetWaiting(int packID) {
    waitingPack = packID;
    waitAngle = 0.0f;
    ShowWaiting();
}

// Every buy button off while a purchase runs; the pressed pack's price gives way to the wait sign.
void BigShopPanel::ShowWaiting() {
    for (size_t i = 0; i < sellItemList.size(); ++i) {
        GameObject* cell = sellItemList[i].Get();
        const GameObjContainer* parts = cell ? cell->GetComponent<GameObjContainer>() : nullptr;
        if (!parts) continue;
        // With waitingPack at 0 no cell counts as pressed, so the same pass also brings the price
        // back and hides the sign.
        const bool pressed = waitingPack != 0 && sellItemPacks[i] == waitingPack;
        for (int index : IsSmallPack(sellItemPacks[i]) ? kSmallBuy : kBigBuy) {
            GameObject* part = parts->GetGameObj(index);
            if (Button* buy = part ? part->GetComponent<Button>() : nullptr) buy->SetInteractable(waitingPack == 0);
        }
        Transform* buy = cell->transform()->Find("BuyBtn");
        if (!buy) continue;
        if (GameObject* sign = buy->gameObject()->FindChild(kWaitingSign)) sign->SetActive(pressed);
        if (GameObject* price = buy->gameObject()->FindChild(kPriceLabel)) price->SetActive(!pressed);
    }
}

void BigShopPanel::OnBuySuccessNormal(int buyID) {
    // Closing only deactivates the panel, so a lock left on would still block purchases at the
    // next opening.
    SetWaiting(0);
    const std::string pack = std::to_string(buyID);
    GameMain::Upload103("push_shop_buy", pack, "", "5");
    GameMain::Upload103("item_pay_buy", pack, "", "");
    OnClosePanel();
    // The purchase manager grants the goods before it calls back, so the HUD reads the new balance
    // here.
    if (MainMenu::sInstance) MainMenu::sInstance->UpdateUI();
}

void BigShopPanel::AddItems(int buyID) {
    const CShopItemData* pack = CShopItemData::Find(buyID);
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!pack || !wallet) return;
    if (pack->coinAmount > 0) {
        GameMain::Upload103("push_coins_get", "3", "", "");
        wallet->AddCoin(pack->coinAmount);
    }
    if (pack->lhjAmount > 0) wallet->AddLHJPlayChance(pack->lhjAmount);
    if (pack->wallAmount > 0) wallet->AddItemCanUseAmount(CoinCtrl::WALL_ITEM, pack->wallAmount);
    if (pack->shakeAmount > 0) wallet->AddItemCanUseAmount(CoinCtrl::SHAKE_ITEM, pack->shakeAmount);
    // The spin starts last, once its chances and the pack's other goods are in the wallet.
    if (pack->lhjAmount > 0 && MainMenu::sInstance) MainMenu::sInstance->StartLHJGame();
}

void BigShopPanel::UpdateFreeItem() {
    if (Button* b = greyGiftBtn.Get()) b->gameObject()->SetActive(true);
    if (Button* b = giftBtn.Get()) b->gameObject()->SetActive(false);
    // A countdown left from an earlier call is stopped first, otherwise two routines would write
    // the same text.
    if (nextTimer) StopRoutine(nextTimer);
    nextTimer = {};
    if (isActiveAndEnabled()) nextTimer = StartRoutine(INextTimer());
}

Routine BigShopPanel::INextTimer() {
    while (true) {
        const int left = PropCtrl::GetRewardLeftTime();
        // Written before the test below, so the countdown ends on zero and not on its last
        // positive value.
        if (Text* desc = giftDescText.Get()) desc->SetText(WithTime(TextKeys::kFreeIn, left));
        if (left <= 0) break;
        co_await WaitSeconds{kGiftRefreshSeconds};
    }
    nextTimer = {};
}

void BigShopPanel::OnClosePanel() {
    if (MainMenu::sInstance) MainMenu::sInstance->CheckNormalMenuPoint();
    gameObject()->SetActive(false);
}
