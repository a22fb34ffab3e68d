#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/clock/DateTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RoutineHandle.h"

class AnimationPlayer;
class Button;
class Image;
class LevelUpPanel;
class NewSlotMachine;
class Text;

// The board screen's HUD: the coin balance, the experience level, the slot-spin counter and the item
// timers; free coins while the player is low; the buttons that open every other feature; the gate that
// starts slot spins; the queue of side games the board triggers; the small counting effects of won coins
// and cash. Panels are known by name ("buyCoinPanel", "levelUpPanel", ...); a panel the scene does not
// supply only counts how often it was asked for, so nothing is left open that no one could close.
class MainMenu : public Behaviour {
public:
    // The panels that block taps on the board while one is open.
    static constexpr const char* kTapBlockingPanels[] = {"settingPanel",  "redeemPanel", "shakeItemPanel",
                                                         "wallItemPanel", "fruitPanel",  "buyCoinPanel"};
    // Every panel the scene may supply, by its scene setting.
    static constexpr const char* kPanelNames[] = {
        "settingPanel",     "redeemPanel",   "shakeItemPanel",    "wallItemPanel",   "fruitPanel",
        "buyCoinPanel",     "ldRecommendPanel", "ratingPanel",    "bigShopPanel",    "superShakePanel",
        "languagePanel",    "lockThemePanel", "unlockThemePanel", "cashOutPanel",    "breakEggPanel",
        "keyRewardPanel",   "collectKeyPanel", "hitMousePanel",   "levelUpPanel",    "normalMenuPanel"};

    static constexpr int MinCoinAmount = 40;
    static constexpr int AddOneCoinSecond = 30;
    static constexpr const char* kFreeCoinRefreshKey = "free_coin_refresh_time";

    // Scene settings: the buttons, markers, texts, effects and panels by their names (object paths),
    // "slotMachine", "restCoinAni" (the remaining-pieces counter), "lhjCountAni" (the spin counter),
    // "restCoinSpr" (sprite names: cash icon, coin icon) with "restCoinIcon", "expFill" (optional bar).
    void Read(const ComponentData& data) override;
    void Awake() override;
    // The HUD's creation: buttons wired, counters filled, free coins and item timers started.
    void Start() override;
    void OnDestroy() override;

    // ---- Panels.
    // One of the HUD's tap-blocking panels is open (taps drop no coins meanwhile).
    bool IsShowedPanel() const;
    bool IsLevelUpPanelShown() const;
    bool IsKeyRewardPanelShown() const;
    // Marks a panel open or closed (its object shown or hidden when the scene supplies one).
    void OpenPanel(const std::string& panelName);
    void ClosePanel(const std::string& panelName);
    bool IsPanelOpen(const std::string& panelName) const;
    // Some panel of the HUD is open over the board.
    bool IsAnyPanelOpen() const;
    // How often a panel was asked for by the HUD's openers.
    int PanelRequests(const std::string& panelName) const;
    GameObject* PanelObject(const std::string& panelName) const;

    // ---- Refreshers.
    void UpdateUI();
    void UpdateCoinText();
    void UpdateExp();
    void UpdateLHJCount();
    void UpdateActivityCoin();
    void CheckBtns();
    void CheckLevelBtns();
    void CheckNormalMenuPoint();
    void CheckChestState();
    // A key chest can be opened with the keys held.
    static bool CanOpenAnyChest();
    void CheckItemBtn();

    // ---- Feature openers.
    void OnShakeGround();
    void OnOpenWall();
    void OnOpenNewMenu();
    void OnOpenSetting();
    void OnOpenLDScene();
    void OnOpenRedeemPanel();
    void OpenFruitPanel();
    void OnOpenBigShop();
    void OnOpenTheme();
    void OnOpenCollectKey();
    // Reports "bonus_show" with the show type and opens the product-prize screen.
    void OnShowProductScene(int showType);
    void OpenBuyCoinPanel();
    void ShowLDRecommendPanel();
    void ShowLanguagePanel();
    void ShowCashOutPanel(int showPart);
    // The chest reward panel reads keyRewardList, keyRewardBoxLevel and keyRewardPanelType on refresh.
    void ShowKeyRewardPanel(const std::vector<int>& rewardList, int boxLevel, int panelType);
    void ShowRatingPanel();
    void ShowSuperShakeReward();
    void ShowLevelUpPanel();
    void PlayUnlockAni(int themeID);
    // "New theme unlocked" for theme number themeID.
    void ShowUnlockThemePanel(int themeID);
    void OnClearAll();

    // ---- Side-game queue: a side game triggered while another is open waits its turn.
    void ShowHitMousePanel();
    void ShowBreakEggPanel();
    // A reward was taken: the next queued side game 0.5 s later, else the board goes on.
    void TryShowNextBreakEgg();
    int hitMouseRewardCount = 0;
    int breakEggRewardCount = 0;

    // ---- Slot machine.
    // One more board slot chance (a piece fell into the collector box), then a spin attempt.
    void AddLhjCount();
    // Starts a spin when a chance waits and the board and the machine are idle.
    void StartLHJGame();
    // Spins this HUD's gate has started, each on one waiting chance.
    int lhjSpinsStarted() const { return mLhjSpinsStarted; }

    // ---- Free coins.
    void TryAddFreeCoin();

    // ---- Counting effects.
    // A floating "+value" label near the top (type 1 cash, else coins).
    void PlayAddCountAni(int type, float value);
    // The remaining-pieces counter of a slot win (type 2 coins, else cash); hidden for amount <= 0.
    void PlayRestCoinAni(int type, int amount);

    // ---- Lucky-draw button hint: shown 5 s every 95 s.
    void HideLDBtnTips();
    void ShowLDBtnTips();

    // mm:ss below an hour, hh:mm:ss from an hour on.
    static std::string GetLeftTimeStr(int restSecond);

    static MainMenu* sInstance;
    // The money warning has been shown in this process.
    static bool isShowWaring;
    // Set by the product-prize screen when it closes; cleared when a HUD is created.
    static bool IsShowProductSceneCloseAni;

    Handle<Button> shakeBtn, wallBtn, settingBtn, ldBtn, redeemBtn, fruitBtn, bigShopBtn, themeBtn, chestBtn,
        productBtn, beerBtn, normalMenuBtn, activityCoinBtn;
    Handle<GameObject> ldTips, chestRedPoint, menuRedPoint;
    std::vector<Handle<GameObject>> itemFreeRedPoint;
    Handle<Text> curCoinText, lhjCountText, nextCoinTimeText, newLevelText, expText;
    std::vector<Handle<Text>> itemCDTextList;
    std::vector<Handle<Text>> restCoinText;
    std::vector<std::string> restCoinSpr;
    Handle<Image> restCoinIcon;
    Handle<Image> expFill;
    Handle<GameObject> addCoinAni;
    Handle<AnimationPlayer> restCoinAni;
    Handle<AnimationPlayer> lhjCountAni;
    Handle<NewSlotMachine> slotMachine;

    std::vector<int> keyRewardList;
    int keyRewardBoxLevel = 0;
    int keyRewardPanelType = 0;

    bool showLhjCount = false;
    DateTime nextFreeCoinTime;
    bool firstTryAdd = false;
    RoutineHandle freeCoinTimer;
    RoutineHandle itemCDTimer;

private:
    void WireButtons();
    // Opens a panel the scene supplies, counts the request, and asks it to refresh ("UpdateUI" message
    // handlers of its components) when refresh is set. False when the scene has no such panel.
    bool ShowPanel(const std::string& panelName, bool refresh = true, const std::string& argument = {});
    void SendToPanel(const std::string& panelName, const std::string& method, const std::string& argument);
    bool IsSideGameOpen() const;
    // The queued side games, here and in the store.
    void SetQueuedSideGames(int eggGames, int moleGames);
    void ResumeSideGames();
    NewSlotMachine* Machine() const;
    Routine IFreeCoinTimer();
    Routine IItemCDTimer();
    bool UpdateItemCD();

    std::map<std::string, Handle<GameObject>> panels;
    std::set<std::string> openPanels;
    std::map<std::string, int> panelRequests;
    int mLhjSpinsStarted = 0;
};
