/*
 * Shows one cell per fruit and paints it by whether the wallet has that fruit. Awake wires the
 * buttons and clones the template cell; UpdateUI, called directly or through the message
 * registered in Read, repaints those same cells and picks the layout. The exchange button leads
 * either to the goal panel or to the service's cash-out screen, depending on
 * PropCtrl::IsSuperVersion3.
 */
#include "money/FruitPanel.h"

#include "core/GameMain.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "money/CompanySDKInterfacesZorbit.h"
#include "money/ZorbitSDK.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "ui/AudioManager.h"
#include "ui/GameObjContainer.h"

namespace {

constexpr float kNotCollectedGrey = 0.3f;

// Where the grid and its background sit, with and without the exchange part below them.
struct FruitLayout {
    Vector2 scrollMin, scrollMax, bgMin;
};
// With the exchange part shown, the grid's lower edge rises from 50 to 230 and the background's
// from 32.7 to 218; the upper offset is the same in both layouts.
constexpr FruitLayout kMoneyLayout{{0.0f, 230.0f}, {0.0f, -192.8f}, {33.0f, 218.0f}};
constexpr FruitLayout kPlainLayout{{0.0f, 50.0f}, {0.0f, -192.8f}, {33.0f, 32.7f}};

}  // namespace

void FruitPanel::Read(const ComponentData& data) {
    fruitSprite = data.GetStrings("fruitSprite");
    cloneObj = data.GetObjectRef("cloneObj");
    bottomObj = data.GetObjectRef("bottomObj");
    bgObj = data.GetObjectRef("bgObj");
    closeBtn = data.GetRef<Button>("closeBtn");
    exChangeBtn = data.GetRef<Button>("exChangeBtn");
    scrollRect = data.GetRef<ScrollRect>("scrollRect");
    RegisterMessageHandler("UpdateUI", [this](const std::string&) { UpdateUI(); });
}

void FruitPanel::Awake() {
    // A second pass would add the listeners again, and one click would then run its handler twice.
    if (mWired) return;
    mWired = true;
    if (GameObject* clone = cloneObj.Get()) clone->SetActive(false);
    if (Button* b = closeBtn.Get()) {
        b->onClick.AddListener([this] {
            AudioManager::CloseButtonClick();
            OnClosePanel();
        });
    }
    if (Button* b = exChangeBtn.Get()) {
        b->onClick.AddListener([this] {
            AudioManager::NormalButtonClick();
            OnOpenZorbit();
        });
    }
    RefreshGrid();
}

void FruitPanel::RefreshGrid() {
    GameObject* original = cloneObj.Get();
    // Filled cells are kept, so repeated calls are cheap. If the template is missing the list
    // stays empty, and the next UpdateUI tries again.
    if (!fruitItemList.empty() || !original) return;
    for (int i = 0; i < MaxFruitAmount; ++i) {
        GameObject* cell = Object::Instantiate(*original, original->transform()->parent());
        if (!cell) continue;
        cell->transform()->SetLocalScale(Vector3::One());
        // The template was switched off in Awake and a clone copies that state, so each cell has
        // to be switched on.
        cell->SetActive(true);
        fruitItemList.emplace_back(cell);
    }
}

void FruitPanel::UpdateUI() {
    RefreshGrid();
    const CoinCtrl* wallet = CoinCtrl::sInstance;
    // Fruit numbers start at 1 and both lists at 0: fruit 1 uses cell 0 and sprite 0. Without a
    // wallet every fruit shows as not collected.
    for (int i = 1; i <= static_cast<int>(fruitItemList.size()); ++i) {
        GameObject* cell = fruitItemList[i - 1].Get();
        const GameObjContainer* parts = cell ? cell->GetComponent<GameObjContainer>() : nullptr;
        if (!parts) continue;
        const bool collected = wallet && wallet->IsLockFruit(i);
        if (GameObject* picture = parts->GetGameObj(0)) {
            if (Image* image = picture->GetComponent<Image>()) {
                if (i <= static_cast<int>(fruitSprite.size())) image->SetSprite(fruitSprite[i - 1]);
                const float shade = collected ? 1.0f : kNotCollectedGrey;
                // Alpha stays 1, so a missing fruit looks dark rather than transparent.
                image->color = Color{shade, shade, shade, 1.0f};
            }
        }
        if (GameObject* mark = parts->GetGameObj(1)) mark->SetActive(collected);
    }
    const bool money = GameMain::IsMoneyModel();
    if (GameObject* bottom = bottomObj.Get()) bottom->SetActive(money);
    const FruitLayout& layout = money ? kMoneyLayout : kPlainLayout;
    if (ScrollRect* scroll = scrollRect.Get()) {
        if (RectTransform* rect = scroll->GetComponent<RectTransform>()) {
            rect->SetOffsetMin(layout.scrollMin);
            rect->SetOffsetMax(layout.scrollMax);
        }
    }
    if (GameObject* bg = bgObj.Get()) {
        if (RectTransform* rect = bg->GetComponent<RectTransform>()) rect->SetOffsetMin(layout.bgMin);
    }
}

void FruitPanel::OnOpenZorbit() {
    if (PropCtrl::IsSuperVersion3()) {
        // 3 is CashOutPanel::kFruitPart.
        if (MainMenu::sInstance) MainMenu::sInstance->ShowCashOutPanel(3);
        return;
    }
    if (!CompanySDKInterfacesZorbit::IsSDKReady()) return;
    if (ZorbitSDK* sdk = ZorbitSDK::Instance()) {
        // A cash-out may have changed the balance, so it is fetched again on close; the facade is
        // looked up anew then instead of being captured.
        sdk->OpenCashOut([] {
            if (ZorbitSDK* facade = ZorbitSDK::Instance()) facade->UpdateUserInfo({});
        });
    }
}

void FruitPanel::OnClosePanel() {
    gameObject()->SetActive(false);
}
