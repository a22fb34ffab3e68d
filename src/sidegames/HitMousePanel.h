#pragma once

#include <array>
#include <vector>

#include "menus/PanelAds.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

class AnimationPlayer;
class Button;
class ClickMouseObj;
class Image;
class Text;

// One row of the mole pace table: while the run time is at most gameTime, waves of amount moles come
// standTime seconds apart.
struct HitMouseData {
    float gameTime = 0.0f;
    int amount = 1;
    float standTime = 1.5f;
};

// Whack-a-mole: moles pop out of nine holes for 20 seconds; normal moles and hat moles score, bombs
// cost points; the score raises a prize box from level 1 to 3. At the end the player takes the box or
// watches a video for one more run with the score kept; the box then opens in the chest reward panel.
class HitMousePanel : public Behaviour {
public:
    static constexpr float GAME_TIME = 20.0f;
    static constexpr int MaxScore = 500;
    static constexpr float kAutoStartSeconds = 5.0f;
    static constexpr int kWarningSeconds = 5;

    // Answers the HUD's "InitGame" message.
    HitMousePanel();

    // Scene settings: "hitMouseData" (list of {"gameTime", "amount", "standTime"}), "mouseProbabilities"
    // (3 weights), "Box2NeedScore", "Box3NeedScore"; the parts "mouseGrid" (the holes), "startBtn",
    // "tapHint", "readyAni", "gameOverSign", "scoreFill", "scoreText", "scoreBarWidth", "timeFill",
    // "timeText", "timeAni", "box" (image), "boxAni", "upgradeView", "finalView", "adBtn", "thanksBtn",
    // "finalBtn", "closeBtn", "upgradeBoxes" (three images), "finalBox" (image), "upgradeScoreText".
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitGame();
    bool IsGameEnd() const { return !isStartGame; }
    void AddScore(int addScore);
    // A tapped mole of a type (ClickMouseObj) scores and is counted.
    void OnMouseHit(int mouseType);

    void OnStartGame();
    void OnWatchAd();
    void OnThanks();
    void OnFinalConfirm();
    // The close button: the box as it stands is taken, a run under way ends there.
    void OnClose();

    // The pace row for a run time (the first whose gameTime is at least it), or none.
    const HitMouseData* PaceAt(float runTime) const;
    // Mole type for a weighted draw at a run time: hats only after 6 s, bombs only after 12 s.
    static int MouseTypeFor(int drawn, float runTime);

    std::vector<HitMouseData> hitMouseData;
    std::array<int, 3> mouseProbabilities{70, 20, 10};
    int Box2NeedScore = 150;
    int Box3NeedScore = 300;

    std::vector<Handle<ClickMouseObj>> mouseObjList;
    int gameScore = 0;
    int curBoxLevel = 1;
    float curGameTime = 0.0f;
    bool isStartGame = false;
    bool bContinueGame = false;
    bool bTimeWarning = false;
    float nextRefreshTime = 0.0f;
    float nextFallTime = 0.0f;
    std::vector<int> lastPopMouseList;
    // Moles hit this game, and over every game since the scene was built.
    int molesHit = 0;
    int totalMolesHit = 0;
    int gamesPlayed = 0;
    ShowRewardedAd showRewardedAd = ShowContinueAdsThroughFacade;

    Handle<GameObject> mouseGrid, tapHint, readyAni, gameOverSign, upgradeView, finalView;
    Handle<Button> startBtn, adBtn, thanksBtn, finalBtn, closeBtn;
    Handle<Image> scoreFill, timeFill, box, finalBox;
    Handle<Text> scoreText, timeText, upgradeScoreText;
    Handle<AnimationPlayer> timeAni, boxAni;
    std::vector<Handle<Image>> upgradeBoxes;
    float scoreBarWidth = 600.0f;

private:
    Routine IGameUpdate();
    void Wave();
    void SetTimes();
    void UpdateScoreUI();
    void UpdateTimeUI();
    void ShowResult();
    void TakeBox();
    void CollectHoles();

    RoutineHandle mGame;
    int mAutoStartToken = 0;
    bool mWired = false;
};
