/*
 * Runs the lucky-draw screen by keeping one game page open at a time and refusing to leave it
 * while its game is running. Read resolves the scene references, Awake wires the buttons, and
 * Start sizes the bottom bar before it opens the first page. Each tab handler goes through
 * SelectPage, which hides the old page and moves the marker, and then shows and resets its own
 * page. The selected index decides which game is asked whether it is busy, and that answer gates
 * both the tabs and home.
 */
#include "luckydraw/LuckyDrawMenu.h"

#include "ads/AdCtrl.h"
#include "core/JsonDataMgr.h"
#include "core/TableError.h"
#include "luckydraw/GGKPanel.h"
#include "luckydraw/LDDataCtrl.h"
#include "luckydraw/LDGetRewardPanel.h"
#include "luckydraw/SlotMachine.h"
#include "luckydraw/SpinWheel.h"
#include "money/CashOutPanel.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "ui/AudioManager.h"

LuckyDrawMenu* LuckyDrawMenu::sInstance = nullptr;
int LuckyDrawMenu::sDeafultPage = -1;
int LuckyDrawMenu::sFirstShow = -1;

namespace {

// The click sound plays before the action, so a press is heard even when the action itself then
// refuses it. A missing button is skipped without a message.
void Wire(const Handle<Button>& button, std::function<void()> action) {
    if (Button* b = button.Get()) {
        b->onClick.AddListener([action = std::move(action)] {
            AudioManager::NormalButtonClick();
            action();
        });
    }
}

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

void StopAnimation(const Handle<AnimationPlayer>& player) {
    if (AnimationPlayer* p = player.Get()) p->Stop();
}

// A player without the named state is left as it is, so a scene may lack the animation.
void PlayAnimation(const Handle<AnimationPlayer>& player, const char* state) {
    if (AnimationPlayer* p = player.Get(); p && p->HasState(state)) p->Play(state);
}

// The button and its icon, which the selection animation grows.
void ResetScale(const Handle<Button>& button) {
    Button* b = button.Get();
    if (!b) return;
    if (RectTransform* rect = b->GetComponent<RectTransform>()) rect->SetLocalScale({1.0f, 1.0f});
    if (GameObject* icon = b->gameObject()->FindChild("Icon")) {
        if (RectTransform* rect = icon->GetComponent<RectTransform>()) rect->SetLocalScale({1.0f, 1.0f});
    }
}

void PlaceX(const Handle<RectTransform>& rect, float x) {
    if (RectTransform* r = rect.Get()) r->anchoredPosition.x = x;
}

}  // namespace

void LuckyDrawMenu::Read(const ComponentData& data) {
    lhjBtn = data.GetRef<Button>("lhjBtn");
    zzpBtn = data.GetRef<Button>("zzpBtn");
    ggkBtn = data.GetRef<Button>("ggkBtn");
    homeBtn = data.GetRef<Button>("homeBtn");
    selObj = data.GetRef<RectTransform>("selObj");
    splitter1 = data.GetRef<RectTransform>("splitter1");
    splitter2 = data.GetRef<RectTransform>("splitter2");
    bottomBar = data.GetRef<RectTransform>("bottomBar");
    bottomAni = data.GetRef<AnimationPlayer>("bottomAni");
    lhjBtnAni = data.GetRef<AnimationPlayer>("lhjBtnAni");
    zzpBtnAni = data.GetRef<AnimationPlayer>("zzpBtnAni");
    ggkBtnAni = data.GetRef<AnimationPlayer>("ggkBtnAni");
    bottomPart = data.GetObjectRef("bottomPart");
    lhjPanel = data.GetObjectRef("lhjPanel");
    zzpPanel = data.GetObjectRef("zzpPanel");
    ggkPanel = data.GetObjectRef("ggkPanel");
    getRewardPanel = data.GetRef<LDGetRewardPanel>("getRewardPanel");
    cashOutPanel = data.GetRef<CashOutPanel>("cashOutPanel");
}

void LuckyDrawMenu::Awake() {
    // Started on its own (a developer run), the screen loads its state itself.
    if (!LDDataCtrl::bInit) {
        // A table error is logged and the screen still opens; any other exception type passes
        // through.
        try {
            LDDataCtrl::InitData();
        } catch (const TableError& error) {
            Debug::LogError(std::string("lucky draw: ") + error.what());
        }
    }
    sFirstShow = 1;
    sInstance = this;
    // The players are stopped here so that nothing moves until SelectPage or a tab handler plays
    // it.
    for (const auto& player : {bottomAni, lhjBtnAni, zzpBtnAni, ggkBtnAni})
        StopAnimation(player);
    Wire(lhjBtn, [this] { OnSelLhj(); });
    Wire(zzpBtn, [this] { OnSelZzp(); });
    Wire(ggkBtn, [this] { OnSelGgk(); });
    Wire(homeBtn, [this] { OnClickHome(); });
    // The open page's tab is switched off, and keeps its own (highlighted) look rather than a grey one.
    for (const Handle<Button>& tab : {lhjBtn, zzpBtn, ggkBtn}) {
        if (Button* b = tab.Get()) b->disabledColor = b->normalColor;
    }
    if (AdCtrl::instance) AdCtrl::instance->ShowBannerAd(false);
}

void LuckyDrawMenu::Start() {
    // The bar is measured first because SelectPage places the marker from panelWidth, which
    // AdaptBottom sets.
    AdaptBottom();
    HideGamePanel();
    // selPartIndex is still -1 here, so no game counts as running and the first selection goes
    // through. Any value other than the slot or wheel page opens the scratch cards.
    if (sDeafultPage == kSlotPage)
        OnSelLhj();
    else if (sDeafultPage == kWheelPage)
        OnSelZzp();
    else
        OnSelGgk();
    // Opening the first page has just started the bar's animation; stopping it here keeps it for
    // later tab changes.
    StopAnimation(bottomAni);
}

void LuckyDrawMenu::OnDestroy() {
    // Only the registered screen clears the pointer, so a newer screen that has already registered
    // itself stays reachable.
    if (sInstance == this) sInstance = nullptr;
}

// Divides the bar into three equal tabs and keeps their heights. With a width of 1080 each tab and
// the marker are 360 wide, the outer tabs sit at -360 and 360, and the splitters at -180 and 180.
// The middle tab is only resized, so its position comes from the scene.
void LuckyDrawMenu::AdaptBottom() {
    RectTransform* bar = bottomBar.Get();
    if (!bar) return;
    const float w = bar->rect().width;
    // A bar without a width yet leaves panelWidth at its earlier value and the scene's own layout
    // in place.
    if (w <= 0.0f) return;
    panelWidth = w;
    for (const Handle<Button>& button : {lhjBtn, zzpBtn, ggkBtn}) {
        if (Button* b = button.Get()) {
            if (RectTransform* rect = b->GetComponent<RectTransform>()) rect->SetSize({w / 3.0f, rect->rect().height});
        }
    }
    if (RectTransform* marker = selObj.Get()) marker->SetSize({w / 3.0f, marker->rect().height});
    if (Button* b = lhjBtn.Get()) {
        if (RectTransform* rect = b->GetComponent<RectTransform>()) rect->anchoredPosition.x = -w / 3.0f;
    }
    if (Button* b = ggkBtn.Get()) {
        if (RectTransform* rect = b->GetComponent<RectTransform>()) rect->anchoredPosition.x = w / 3.0f;
    }
    PlaceX(splitter1, -w / 6.0f);
    PlaceX(splitter2, w / 6.0f);
}

// The shared first half of a page change. On true every page is hidden, so the caller must show
// its own; on false nothing has changed and the caller must stop. The page must be 0, 1 or 2,
// since it indexes the marker table unchecked.
bool LuckyDrawMenu::SelectPage(int page) {
    if (IsInSpining() || selPartIndex == page) return false;
    // Stored before RefreshButtons, which reads it to switch off the new page's tab.
    selPartIndex = page;
    RefreshButtons();
    // Marker centres as fractions of the bar width, in page order: at 1080 the slot page gives
    // -360, the wheel 0 and the scratch cards 360.
    static constexpr float kMarkerX[] = {-1.0f / 3.0f, 0.0f, 1.0f / 3.0f};
    PlaceX(selObj, panelWidth * kMarkerX[page]);
    HideGamePanel();
    PlayAnimation(bottomAni, "BottomPart");
    return true;
}

void LuckyDrawMenu::OnSelLhj() {
    if (!SelectPage(kSlotPage)) return;
    Show(lhjPanel, true);
    if (SlotMachine* slot = Slot()) slot->ResetGame();
    PlayAnimation(lhjBtnAni, "BtnAnimation");
}

void LuckyDrawMenu::OnSelZzp() {
    if (!SelectPage(kWheelPage)) return;
    Show(zzpPanel, true);
    if (SpinWheel* wheel = Wheel()) wheel->ResetGame();
    PlayAnimation(zzpBtnAni, "BtnAnimation");
}

void LuckyDrawMenu::OnSelGgk() {
    if (!SelectPage(kScratchPage)) return;
    Show(ggkPanel, true);
    if (GGKPanel* cards = Cards()) cards->UpdateList();
    PlayAnimation(ggkBtnAni, "BtnAnimation");
}

// Stopping a tab's animation can leave it partly grown, so the scales are put back to 1 after the
// stop. Tab handlers play their animation only after this has run, otherwise it would be stopped
// again.
void LuckyDrawMenu::HideGamePanel() {
    Show(lhjPanel, false);
    Show(zzpPanel, false);
    Show(ggkPanel, false);
    for (const auto& player : {lhjBtnAni, zzpBtnAni, ggkBtnAni})
        StopAnimation(player);
    for (const auto& button : {lhjBtn, zzpBtn, ggkBtn})
        ResetScale(button);
}

// Asking the open page alone is enough, because SelectPage does not let a running game's page be
// left. With no page selected, or a page lacking its component, the answer is false.
bool LuckyDrawMenu::IsInSpining() const {
    switch (selPartIndex) {
        case kSlotPage: {
            const SlotMachine* slot = Slot();
            return slot && slot->IsSpin();
        }
        case kWheelPage: {
            const SpinWheel* wheel = Wheel();
            return wheel && wheel->IsSpin();
        }
        case kScratchPage: {
            const GGKPanel* cards = Cards();
            return cards && cards->IsSpin();
        }
        default: return false;
    }
}

void LuckyDrawMenu::ShowBtns(bool bShow) {
    Show(bottomPart, bShow);
    if (Button* home = homeBtn.Get()) home->gameObject()->SetActive(bShow);
}

void LuckyDrawMenu::RefreshButtons() {
    const bool busy = IsInSpining();
    // The list order must match the page constants, since the running index is compared with
    // selPartIndex. It advances for a missing button too, so the later tabs keep their numbers.
    int index = 0;
    for (const Handle<Button>& tab : {lhjBtn, zzpBtn, ggkBtn}) {
        if (Button* b = tab.Get()) b->SetInteractable(!busy && index != selPartIndex);
        ++index;
    }
    if (Button* home = homeBtn.Get()) home->SetInteractable(!busy);
}

// Looks up the prize's type and value by id and hands them to the prize panel. An unknown id or a
// missing panel logs a warning and returns without showing anything.
void LuckyDrawMenu::ShowGetRewardPanel(int rewardID) {
    const CLDRewardPool* pool = JsonDataMgr::FindRewardPool(rewardID);
    LDGetRewardPanel* panel = getRewardPanel.Get();
    if (!pool || !panel) {
        Debug::LogWarning("lucky draw: prize " + std::to_string(rewardID) + " cannot be shown");
        return;
    }
    panel->ShowReward(rewardID, pool->m_RewardType, pool->m_Value);
}

void LuckyDrawMenu::OnClickHome() {
    // Checked again here because the greyed button only reflects the state at the last
    // RefreshButtons call.
    if (IsInSpining()) return;
    // The scene change is the advert's chance (money users, at most once a minute).
    if (AdCtrl::instance) AdCtrl::instance->HandleAdInWinDialog();
    SceneManager::LoadScene(kHomeScene);
}

// Looks the component up on the page object at each call; null when the page or its component is
// missing, which callers test for.
SlotMachine* LuckyDrawMenu::Slot() const {
    const GameObject* page = lhjPanel.Get();
    return page ? page->GetComponent<SlotMachine>() : nullptr;
}

SpinWheel* LuckyDrawMenu::Wheel() const {
    const GameObject* page = zzpPanel.Get();
    return page ? page->GetComponent<SpinWheel>() : nullptr;
}

GGKPanel* LuckyDrawMenu::Cards() const {
    const GameObject* page = ggkPanel.Get();
    return page ? page->GetComponent<GGKPanel>() : nullptr;
}
