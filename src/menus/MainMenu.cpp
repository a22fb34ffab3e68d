// The HUD's creation, its panels and feature openers, and the side-game queue. Counters, the slot gate
// and the counting effects are in MainMenu_Counters.cpp; free coins and item timers in
// MainMenu_Timers.cpp.
#include "menus/MainMenu.h"

#include "ads/AdCtrl.h"
#include "board/CoinManager.h"
#include "board/NewSlotMachine.h"
#include "core/GameMain.h"
#include "menus/LevelUpPanel.h"
#include "money/MoneyPanel.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "sidegames/SideGameState.h"
#include "ui/AudioManager.h"

// Set in Awake and cleared in OnDestroy, so it is null while no HUD exists and users have to check
// it.
MainMenu* MainMenu::sInstance = nullptr;
bool MainMenu::isShowWaring = false;
bool MainMenu::IsShowProductSceneCloseAni = false;

namespace {

constexpr const char* kProductScene = "ProductReward";
constexpr const char* kLuckyDrawScene = "LuckyDrawScene";
constexpr float kNextSideGameDelay = 0.5f;
// A side game owed from the last run opens once the board has settled.
constexpr float kResumeDelay = 1.0f;

}  // namespace

void MainMenu::Read(const ComponentData& data) {
    shakeBtn = data.GetRef<Button>("shakeBtn");
    wallBtn = data.GetRef<Button>("wallBtn");
    settingBtn = data.GetRef<Button>("settingBtn");
    ldBtn = data.GetRef<Button>("ldBtn");
    redeemBtn = data.GetRef<Button>("redeemBtn");
    fruitBtn = data.GetRef<Button>("fruitBtn");
    bigShopBtn = data.GetRef<Button>("bigShopBtn");
    themeBtn = data.GetRef<Button>("themeBtn");
    chestBtn = data.GetRef<Button>("chestBtn");
    productBtn = data.GetRef<Button>("productBtn");
    beerBtn = data.GetRef<Button>("beerBtn");
    normalMenuBtn = data.GetRef<Button>("normalMenuBtn");
    activityCoinBtn = data.GetRef<Button>("activityCoinBtn");
    ldTips = data.GetObjectRef("ldTips");
    chestRedPoint = data.GetObjectRef("chestRedPoint");
    menuRedPoint = data.GetObjectRef("menuRedPoint");
    itemFreeRedPoint = data.GetObjectRefs("itemFreeRedPoint");
    curCoinText = data.GetRef<Text>("curCoinText");
    lhjCountText = data.GetRef<Text>("lhjCountText");
    nextCoinTimeText = data.GetRef<Text>("nextCoinTimeText");
    newLevelText = data.GetRef<Text>("newLevelText");
    expText = data.GetRef<Text>("expText");
    itemCDTextList = data.GetRefs<Text>("itemCDTextList");
    restCoinText = data.GetRefs<Text>("restCoinText");
    restCoinSpr = data.GetStrings("restCoinSpr");
    restCoinIcon = data.GetRef<Image>("restCoinIcon");
    expFill = data.GetRef<Image>("expFill");
    addCoinAni = data.GetObjectRef("addCoinAni");
    restCoinAni = data.GetRef<AnimationPlayer>("restCoinAni");
    lhjCountAni = data.GetRef<AnimationPlayer>("lhjCountAni");
    slotMachine = data.GetRef<NewSlotMachine>("slotMachine");
    // A panel the scene doesn't provide gets no entry in the map. PanelObject then returns null
    // for it, and the open and close calls fall back to tracking it by name.
    for (const char* name : kPanelNames) {
        if (Handle<GameObject> panel = data.GetObjectRef(name)) panels[name] = panel;
    }
}

void MainMenu::Awake() {
    sInstance = this;
    // The board scene opens the super-shake reward from its banner (scene data), by message.
    RegisterMessageHandler("ShowSuperShakeReward", [this](const std::string&) { ShowSuperShakeReward(); });
    // A money-user answer that arrives after the HUD's first refresh shows the money buttons at once.
    GameMain::onMoneyUserFound = [] {
        // The callback is stored in a static and can outlive this HUD, so it looks up the live
        // instance when it runs instead of capturing this one.
        if (sInstance) sInstance->CheckBtns();
        if (MoneyPanel::sInstance) MoneyPanel::sInstance->UpdateUserType();
    };
}

void MainMenu::Start() {
    WireButtons();
    if (Button* beer = beerBtn.Get()) beer->gameObject()->SetActive(false);
    UpdateUI();
    CheckBtns();
    CheckItemBtn();
    HideLDBtnTips();
    IsShowProductSceneCloseAni = false;
    ResumeSideGames();
}

void MainMenu::OnDestroy() {
    // A newer HUD may already have registered itself by the time this one is destroyed; its
    // pointer must stay.
    if (sInstance == this) sInstance = nullptr;
}

void MainMenu::WireButtons() {
    // The table holds pointers to the handles, which Read has to fill before this runs. It lives
    // only for this call.
    const std::pair<Handle<Button>*, void (MainMenu::*)()> actions[] = {
        {&shakeBtn, &MainMenu::OnShakeGround},     {&wallBtn, &MainMenu::OnOpenWall},
        {&normalMenuBtn, &MainMenu::OnOpenNewMenu}, {&settingBtn, &MainMenu::OnOpenSetting},
        {&ldBtn, &MainMenu::OnOpenLDScene},         {&redeemBtn, &MainMenu::OnOpenRedeemPanel},
        {&bigShopBtn, &MainMenu::OnOpenBigShop},    {&chestBtn, &MainMenu::OnOpenCollectKey},
    };
    for (const auto& [button, action] : actions) {
        if (Button* b = button->Get()) {
            // The action is copied into the listener because the table it comes from is gone by
            // the time the button is pressed.
            b->onClick.AddListener([this, action = action] {
                AudioManager::NormalButtonClick();
                (this->*action)();
            });
        }
    }
    // Wired apart from the table because its opener takes an argument, which doesn't fit the
    // table's method type.
    if (Button* product = productBtn.Get()) {
        product->onClick.AddListener([this] {
            AudioManager::NormalButtonClick();
            OnShowProductScene(1);
        });
    }
}

// ---- Panels -----------------------------------------------------------------------------------------

GameObject* MainMenu::PanelObject(const std::string& panelName) const {
    // A lookup with find adds no entry for an unknown name. A known panel whose object no longer
    // exists also gives null, through its handle.
    const auto found = panels.find(panelName);
    return found == panels.end() ? nullptr : found->second.Get();
}

bool MainMenu::IsShowedPanel() const {
    // Checks just the panels that block taps on the board; IsAnyPanelOpen goes through the full
    // list of names.
    for (const char* panel : kTapBlockingPanels) {
        if (IsPanelOpen(panel)) return true;
    }
    return false;
}

bool MainMenu::IsLevelUpPanelShown() const {
    return IsPanelOpen("levelUpPanel");
}
bool MainMenu::IsKeyRewardPanelShown() const {
    return IsPanelOpen("keyRewardPanel");
}

void MainMenu::OpenPanel(const std::string& panelName) {
    // With an object, its active flag is the only record of being open. Without one, the name goes
    // into openPanels, so IsPanelOpen still answers correctly and ClosePanel can undo it.
    if (GameObject* panel = PanelObject(panelName))
        panel->SetActive(true);
    else
        openPanels.insert(panelName);
}
void MainMenu::ClosePanel(const std::string& panelName) {
    if (GameObject* panel = PanelObject(panelName))
        panel->SetActive(false);
    else
        openPanels.erase(panelName);
}
bool MainMenu::IsPanelOpen(const std::string& panelName) const {
    // Reads the panel's own flag, so a panel under an inactive parent still counts as open.
    if (const GameObject* panel = PanelObject(panelName)) return panel->activeSelf();
    return openPanels.contains(panelName);
}

bool MainMenu::IsAnyPanelOpen() const {
    for (const char* panel : kPanelNames) {
        if (IsPanelOpen(panel)) return true;
    }
    return false;
}

int MainMenu::PanelRequests(const std::string& panelName) const {
    const auto found = panelRequests.find(panelName);
    return found == panelRequests.end() ? 0 : found->second;
}

bool MainMenu::ShowPanel(const std::string& panelName, bool refresh, const std::string& argument) {
    // Counted before the lookup, so requests for a panel the scene lacks are recorded too. Unlike
    // OpenPanel, such a request does not mark the panel as open.
    ++panelRequests[panelName];
    GameObject* panel = PanelObject(panelName);
    if (!panel) return false;
    panel->SetActive(true);
    // Callers pass refresh as false when the panel needs no update or is filled by a different
    // message or a direct call.
    if (refresh) SendToPanel(panelName, "UpdateUI", argument);
    return true;
}

// Panels of other screens answer by message handler, so the HUD needs none of their headers.
void MainMenu::SendToPanel(const std::string& panelName, const std::string& method, const std::string& argument) {
    GameObject* panel = PanelObject(panelName);
    if (!panel) return;
    // A panel may carry several components, and each one with a handler for this name receives the
    // message. If none has one, nothing happens.
    for (const auto& component : panel->components()) {
        if (const Behaviour::MessageHandler* handler = component->FindMessageHandler(method)) (*handler)(argument);
    }
}

// ---- Feature openers --------------------------------------------------------------------------------

void MainMenu::OnShakeGround() {
    GameMain::Upload103("push_shake_click", "", "", "");
    ShowPanel("shakeItemPanel");
}
void MainMenu::OnOpenWall() {
    GameMain::Upload103("push_wall_click", "", "", "");
    ShowPanel("wallItemPanel");
}
void MainMenu::OnOpenNewMenu() {
    ShowPanel("normalMenuPanel");
}
void MainMenu::OnOpenSetting() {
    ShowPanel("settingPanel", false);
}
void MainMenu::OnOpenLDScene() {
    // The scene change is the advert's chance (money users, at most once a minute); the screen opens
    // whatever it did.
    if (AdCtrl::instance) AdCtrl::instance->HandleAdInWinDialog();
    GameMain::Upload103("lhj_show", "", "1", "");
    SceneManager::LoadScene(kLuckyDrawScene);
}
void MainMenu::OnOpenRedeemPanel() {
    GameMain::Upload103("push_cashout_open", "", "", "");
    ShowPanel("redeemPanel");
}
void MainMenu::OpenFruitPanel() {
    ShowPanel("fruitPanel");
}
void MainMenu::OnOpenBigShop() {
    ShowPanel("bigShopPanel");
}
void MainMenu::OnOpenTheme() {
    ShowPanel("lockThemePanel");
}
void MainMenu::OnOpenCollectKey() {
    ShowPanel("collectKeyPanel");
}
void MainMenu::OnShowProductScene(int showType) {
    // The show type goes into the report only; the scene is loaded without it.
    GameMain::Upload103("bonus_show", std::to_string(showType), "", "");
    SceneManager::LoadScene(kProductScene);
}
void MainMenu::OpenBuyCoinPanel() {
    ShowPanel("buyCoinPanel");
}
void MainMenu::ShowLDRecommendPanel() {
    ShowPanel("ldRecommendPanel");
}
void MainMenu::ShowLanguagePanel() {
    ShowPanel("languagePanel");
}
void MainMenu::ShowCashOutPanel(int showPart) {
    ShowPanel("cashOutPanel", true, std::to_string(showPart));
}
void MainMenu::ShowKeyRewardPanel(const std::vector<int>& rewardList, int boxLevel, int panelType) {
    // The message below carries no data, so the reward values are placed on the HUD before it is
    // sent.
    keyRewardList = rewardList;
    keyRewardBoxLevel = boxLevel;
    keyRewardPanelType = panelType;
    if (ShowPanel("keyRewardPanel", false)) SendToPanel("keyRewardPanel", "UpdateRewardUI", "");
}
void MainMenu::ShowRatingPanel() {
    ShowPanel("ratingPanel", false);
}
void MainMenu::ShowSuperShakeReward() {
    ShowPanel("superShakePanel");
}
void MainMenu::ShowLevelUpPanel() {
    if (!ShowPanel("levelUpPanel", false)) return;
    // PanelObject can't be null here, because ShowPanel returned true only after finding the
    // panel.
    if (LevelUpPanel* panel = PanelObject("levelUpPanel")->GetComponent<LevelUpPanel>()) panel->UpdateUI();
}
void MainMenu::PlayUnlockAni(int themeID) {
    if (!ShowPanel("lockThemePanel", false)) return;
    // The theme has to be set before the animation starts: SetTheme hides the unlock effect and
    // redraws the buttons, so the reverse order would switch the effect off again.
    SendToPanel("lockThemePanel", "SetTheme", std::to_string(themeID));
    SendToPanel("lockThemePanel", "PlayUnlockAni", "");
}
void MainMenu::ShowUnlockThemePanel(int themeID) {
    ShowPanel("unlockThemePanel", true, std::to_string(themeID));
}
void MainMenu::OnClearAll() {
    if (CoinManager::sInstance) CoinManager::sInstance->ClearAll();
}

// ---- Side-game queue --------------------------------------------------------------------------------

bool MainMenu::IsSideGameOpen() const {
    // Decides whether a newly won game opens or waits. The chest and reward panels count as well,
    // so a game doesn't open on top of them.
    return IsPanelOpen("collectKeyPanel") || IsPanelOpen("breakEggPanel") || IsPanelOpen("hitMousePanel") ||
           IsPanelOpen("keyRewardPanel");
}

// The HUD's counts and the stored ones change together here. Setting the fields directly would
// lose queued games on a restart, or bring back games already played.
void MainMenu::SetQueuedSideGames(int eggGames, int moleGames) {
    breakEggRewardCount = eggGames;
    hitMouseRewardCount = moleGames;
    SideGameState::SetQueuedEggGames(eggGames);
    SideGameState::SetQueuedMoleGames(moleGames);
}

// What a quit or crash left owed: a drawn chest reward is shown again; a side game that was on screen
// waits its turn again, with the games queued behind it.
void MainMenu::ResumeSideGames() {
    int eggGames = SideGameState::QueuedEggGames();
    int moleGames = SideGameState::QueuedMoleGames();
    const int inPlay = SideGameState::GameInPlay();
    // The interrupted game goes back into its count. With one egg game queued and a mole game on
    // screen at the quit, the result is one of each.
    if (inPlay == SideGameState::kEggGame) ++eggGames;
    if (inPlay == SideGameState::kMoleGame) ++moleGames;
    // The game now sits in the queue, so the mark is removed; left in place, it would be counted a
    // second time at the next start.
    SideGameState::SetGameInPlay(SideGameState::kNoGame);
    SetQueuedSideGames(eggGames, moleGames);
    // A pending reward goes before the queued games, which stay in their counts meanwhile.
    if (SideGameState::HasPendingReward()) {
        const SideGameState::PendingReward reward = SideGameState::GetPendingReward();
        // The reward is captured by value, since the local copy is gone when the delay ends.
        Invoke(
            [this, reward] {
                // The player may have opened a side-game panel during the delay. This callback
                // then does nothing and leaves the stored reward as it was.
                if (IsSideGameOpen()) return;
                if (CoinManager::sInstance) CoinManager::sInstance->PauseGame();
                ShowKeyRewardPanel({}, reward.boxType, reward.panelType);
            },
            kResumeDelay);
    } else if (eggGames > 0 || moleGames > 0) {
        Invoke(
            [this] {
                // The counts are read again rather than captured, because games may have been
                // added or taken during the delay.
                if (!IsSideGameOpen() && (breakEggRewardCount > 0 || hitMouseRewardCount > 0)) TryShowNextBreakEgg();
            },
            kResumeDelay);
    }
}

// Without its panel in the scene a side game is only counted: pausing the board for a panel that cannot
// be closed would stop the board for good.
void MainMenu::ShowHitMousePanel() {
    // One of three things happens: with a side-game panel open the game joins the queue, without
    // its own panel only the request is counted, and otherwise the board pauses and the game
    // starts.
    if (IsSideGameOpen()) {
        SetQueuedSideGames(breakEggRewardCount, hitMouseRewardCount + 1);
        return;
    }
    if (!PanelObject("hitMousePanel")) {
        ++panelRequests["hitMousePanel"];
        return;
    }
    if (CoinManager::sInstance) CoinManager::sInstance->PauseGame();
    // Marked before the panel appears, so a quit during the game lets ResumeSideGames put it back
    // in the queue.
    SideGameState::SetGameInPlay(SideGameState::kMoleGame);
    ShowPanel("hitMousePanel", false);
    GameMain::Upload103("push_mole_play", "", "", "");
    // Sent after the panel is shown, in place of the usual UpdateUI message, to begin a new round.
    SendToPanel("hitMousePanel", "InitGame", "");
}

// Takes the same three paths as ShowHitMousePanel, with the egg count and the egg game's own start
// message.
void MainMenu::ShowBreakEggPanel() {
    if (IsSideGameOpen()) {
        SetQueuedSideGames(breakEggRewardCount + 1, hitMouseRewardCount);
        return;
    }
    if (!PanelObject("breakEggPanel")) {
        ++panelRequests["breakEggPanel"];
        return;
    }
    if (CoinManager::sInstance) CoinManager::sInstance->PauseGame();
    SideGameState::SetGameInPlay(SideGameState::kEggGame);
    ShowPanel("breakEggPanel", false);
    SendToPanel("breakEggPanel", "ResetGame", "");
}

// Starts one owed game per call, egg games before mole games. With two egg games and one mole game
// queued, successive calls give egg, egg, mole, and the call after that lets the board continue.
void MainMenu::TryShowNextBreakEgg() {
    if (breakEggRewardCount > 0) {
        SetQueuedSideGames(breakEggRewardCount - 1, hitMouseRewardCount);
        // The game has just left the queue but its panel opens only after the delay. Marking it as
        // in play now means a quit in that gap still leaves it owed.
        SideGameState::SetGameInPlay(SideGameState::kEggGame);
        // Going through ShowBreakEggPanel repeats its checks when the delay ends, so if another
        // side-game panel has opened by then, the game returns to the queue.
        Invoke([this] { ShowBreakEggPanel(); }, kNextSideGameDelay);
    } else if (hitMouseRewardCount > 0) {
        SetQueuedSideGames(breakEggRewardCount, hitMouseRewardCount - 1);
        SideGameState::SetGameInPlay(SideGameState::kMoleGame);
        Invoke([this] { ShowHitMousePanel(); }, kNextSideGameDelay);
    } else if (CoinManager::sInstance) {
        // Reached only when both counts are zero or less, so a paused board stays paused between
        // two queued games.
        CoinManager::sInstance->ContinueGame();
    }
}
