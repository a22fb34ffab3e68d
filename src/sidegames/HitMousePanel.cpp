// Whack-a-mole. A run is one routine: the ready-go intro, then waves at the pace of the table until 20 s
// are played. Each wave prefers holes the last wave left alone, so moles seldom pop twice in one place.
#include "sidegames/HitMousePanel.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/clock/Random.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "sidegames/ClickMouseObj.h"
#include "sidegames/KeyRewardPanel.h"
#include "sidegames/PanelParts.h"
#include "ui/AudioManager.h"

namespace {

// Run times in seconds before which a drawn hat or bomb comes up as a normal mole.
constexpr float kHatAfter = 6.0f;
constexpr float kBombAfter = 12.0f;
// Only waves of more than three moles may reuse holes of the last wave, and then at most two of
// them.
constexpr int kReuseAboveWave = 3;
constexpr int kReusedHoles = 2;
const Color kGreyed{0.37f, 0.37f, 0.37f, 1.0f};

}  // namespace

HitMousePanel::HitMousePanel() {
    RegisterMessageHandler("InitGame", [this](const std::string&) { InitGame(); });
}

void HitMousePanel::Read(const ComponentData& data) {
    // Reading again replaces the table instead of adding to it.
    hitMouseData.clear();
    if (const nlohmann::json& rows = data.Json().value("hitMouseData", nlohmann::json::array());
        rows.is_array()) {
        for (const nlohmann::json& row : rows) {
            if (!row.is_object()) continue;
            // A missing entry falls back to one mole standing 1.5 s, the same pace used when the
            // table has no row for a time.
            hitMouseData.push_back(
                {row.value("gameTime", 0.0f), row.value("amount", 1), row.value("standTime", 1.5f)});
        }
    }
    // Weights are in MouseType order: normal, hat, bomb. Negative ones become 0, surplus ones are
    // ignored, and types without a value keep the weight they had.
    const std::vector<int> weights = data.GetInts("mouseProbabilities");
    for (std::size_t i = 0; i < weights.size() && i < mouseProbabilities.size(); ++i)
        mouseProbabilities[i] = std::max(0, weights[i]);
    Box2NeedScore = data.GetInt("Box2NeedScore", Box2NeedScore);
    Box3NeedScore = data.GetInt("Box3NeedScore", Box3NeedScore);
    mouseGrid = data.GetObjectRef("mouseGrid");
    tapHint = data.GetObjectRef("tapHint");
    readyAni = data.GetObjectRef("readyAni");
    gameOverSign = data.GetObjectRef("gameOverSign");
    upgradeView = data.GetObjectRef("upgradeView");
    finalView = data.GetObjectRef("finalView");
    startBtn = data.GetRef<Button>("startBtn");
    adBtn = data.GetRef<Button>("adBtn");
    thanksBtn = data.GetRef<Button>("thanksBtn");
    finalBtn = data.GetRef<Button>("finalBtn");
    closeBtn = data.GetRef<Button>("closeBtn");
    scoreFill = data.GetRef<Image>("scoreFill");
    timeFill = data.GetRef<Image>("timeFill");
    box = data.GetRef<Image>("box");
    finalBox = data.GetRef<Image>("finalBox");
    scoreText = data.GetRef<Text>("scoreText");
    timeText = data.GetRef<Text>("timeText");
    upgradeScoreText = data.GetRef<Text>("upgradeScoreText");
    timeAni = data.GetRef<AnimationPlayer>("timeAni");
    boxAni = data.GetRef<AnimationPlayer>("boxAni");
    upgradeBoxes = data.GetRefs<Image>("upgradeBoxes");
    scoreBarWidth = data.GetFloat("scoreBarWidth", scoreBarWidth);
}

void HitMousePanel::Awake() {
    // A second pass would add every listener twice.
    if (mWired) return;
    mWired = true;
    PanelParts::OnClicks<HitMousePanel>(this, AudioManager::NormalButtonClick,
                                        {{startBtn, &HitMousePanel::OnStartGame},
                                         {adBtn, &HitMousePanel::OnWatchAd},
                                         {thanksBtn, &HitMousePanel::OnThanks},
                                         {finalBtn, &HitMousePanel::OnFinalConfirm}});
    PanelParts::OnClicks<HitMousePanel>(this, AudioManager::CloseButtonClick,
                                        {{closeBtn, &HitMousePanel::OnClose}});
    CollectHoles();
}

// Finds the holes under the grid and gives each a handle to this panel, without which a hole
// ignores its taps. Both Awake and InitGame call it, so it does not matter which comes first; a
// filled list is left as it is.
void HitMousePanel::CollectHoles() {
    if (!mouseObjList.empty() || !mouseGrid) return;
    for (Transform* child : mouseGrid->transform()->children()) {
        if (ClickMouseObj* hole = child->gameObject()->GetComponent<ClickMouseObj>()) {
            hole->panel = Handle<HitMousePanel>(this);
            mouseObjList.emplace_back(hole);
        }
    }
}

// The game's own sounds play while the panel is up; the board's second channel is quiet meanwhile.
void HitMousePanel::OnEnable() {
    AudioManager::SetOtherSoundState(false);
}
void HitMousePanel::OnDisable() {
    AudioManager::SetOtherSoundState(true);
}

// Puts the panel back to the state before a first run: the old routine is stopped, score, box and
// time are reset, and the holes are emptied. The run then begins by the start button or by itself
// after kAutoStartSeconds.
void HitMousePanel::InitGame() {
    CollectHoles();
    bContinueGame = false;
    isStartGame = false;
    StopRoutine(mGame);
    PanelParts::SetShown(tapHint, true);
    PanelParts::SetShown(startBtn, true);
    PanelParts::SetShown(gameOverSign, false);
    PanelParts::SetShown(readyAni, false);
    PanelParts::SetShown(upgradeView, false);
    PanelParts::SetShown(finalView, false);
    PanelParts::SetShown(closeBtn, true);
    if (AnimationPlayer* ani = boxAni.Get()) ani->Play("FightMouseBoxNormal");
    // These values must be set before the two UI updates below, which draw from them.
    curGameTime = 0.0f;
    gameScore = 0;
    curBoxLevel = 1;
    molesHit = 0;
    bTimeWarning = false;
    ++gamesPlayed;
    UpdateScoreUI();
    UpdateTimeUI();
    for (const Handle<ClickMouseObj>& hole : mouseObjList)
        if (hole) hole->DoReady();
    const int token = ++mAutoStartToken;
    Invoke(
        [this, token] {
            // Any start, close or new game raises the token, so a timer left from earlier cannot
            // start a run.
            if (token == mAutoStartToken) OnStartGame();
        },
        kAutoStartSeconds);
}

// Starts a run from the button or the timer, whichever is first; the other finds isStartGame set
// or its token out of date. The time always restarts at 0, but a run won by a video keeps the
// score and the box level of the one before.
void HitMousePanel::OnStartGame() {
    if (isStartGame || !gameObject()->activeInHierarchy()) return;
    ++mAutoStartToken;
    curGameTime = 0.0f;
    bTimeWarning = false;
    if (!bContinueGame) {
        gameScore = 0;
        curBoxLevel = 1;
        UpdateScoreUI();
    }
    PanelParts::SetShown(tapHint, false);
    PanelParts::SetShown(startBtn, false);
    PanelParts::SetShown(readyAni, false);
    isStartGame = true;
    mGame = StartRoutine(IGameUpdate());
}

// Returns the first row whose time is not yet past, so the rows must be sorted by rising gameTime.
// With rows at 5, 10 and 20, a run time of 6 gives the row for 10. Past the last row, or with an
// empty table, the result is null and callers use their defaults.
const HitMouseData* HitMousePanel::PaceAt(float runTime) const {
    for (const HitMouseData& row : hitMouseData) {
        if (row.gameTime >= runTime) return &row;
    }
    return nullptr;
}

// Turns a type drawn too early into a normal mole, never into the other special one: a bomb drawn
// at 8 s is a normal mole although hats are allowed by then. Both limits are exclusive, so a hat
// drawn at exactly 6 s is still normal.
int HitMousePanel::MouseTypeFor(int drawn, float runTime) {
    if (drawn == ClickMouseObj::Bomb && runTime > kBombAfter) return ClickMouseObj::Bomb;
    if (drawn == ClickMouseObj::Hat && runTime > kHatAfter) return ClickMouseObj::Hat;
    return ClickMouseObj::Normal;
}

// Plans the fall and the next wave from the current time, so it belongs right after Wave. With a
// stand time of 1.5 s at time 4, the moles fall at 5.0 and the next wave comes at 5.5. That half
// second covers the 0.2 s fall, after which the holes are free again.
void HitMousePanel::SetTimes() {
    const HitMouseData* pace = PaceAt(curGameTime);
    nextRefreshTime = curGameTime + (pace ? pace->standTime : 1.5f);
    nextFallTime = curGameTime + (pace ? std::max(0.0f, pace->standTime - 0.5f) : 1.0f);
}

// Splits the free holes into those the last wave left alone and those it used, then fills random
// ones from the first group. Holes that still show a standing or hit mole are left out. If too few
// holes remain, the wave is simply smaller than the table asks.
void HitMousePanel::Wave() {
    const HitMouseData* pace = PaceAt(curGameTime);
    const int amount = pace ? pace->amount : 1;
    std::vector<int> fresh;
    std::vector<int> recent;
    for (int i = 0; i < static_cast<int>(mouseObjList.size()); ++i) {
        const ClickMouseObj* hole = mouseObjList[i].Get();
        if (!hole || !hole->IsFree()) continue;
        const bool usedLast =
            std::find(lastPopMouseList.begin(), lastPopMouseList.end(), i) != lastPopMouseList.end();
        (usedLast ? recent : fresh).push_back(i);
    }
    if (amount > kReuseAboveWave) {
        for (int i = 0; i < kReusedHoles && i < static_cast<int>(recent.size()); ++i)
            fresh.push_back(recent[i]);
    }
    // Cleared only after the split above, which still needs the previous wave.
    lastPopMouseList.clear();
    Random::Shuffle(fresh);
    const std::vector<int> weights(mouseProbabilities.begin(), mouseProbabilities.end());
    for (int n = 0; n < amount && n < static_cast<int>(fresh.size()); ++n) {
        // Needs no null test: only live holes were listed above, and the routine does not pause in
        // between.
        ClickMouseObj* hole = mouseObjList[fresh[n]].Get();
        const int type = MouseTypeFor(CoinCtrl::GetRandomIndex(weights), curGameTime);
        hole->SetMouseType(static_cast<ClickMouseObj::MouseType>(type));
        // The type must be set first, since DoJump shows the figure that belongs to it.
        hole->DoJump();
        lastPopMouseList.push_back(fresh[n]);
    }
}

// Plays a whole run: two seconds of intro, the waves, the game-over sign and the result. The intro
// costs no playing time, because curGameTime grows only inside the loop.
Routine HitMousePanel::IGameUpdate() {
    AudioManager::PlaySoundStatic("go");
    PanelParts::SetShown(readyAni, true);
    co_await WaitSeconds{1.3f};
    AudioManager::PlaySoundStatic("ready");
    co_await WaitSeconds{0.7f};
    PanelParts::SetShown(readyAni, false);
    Wave();
    SetTimes();
    UpdateTimeUI();
    while (curGameTime <= GAME_TIME) {
        UpdateTimeUI();
        // The wave is checked before the fall, and SetTimes moves the fall time ahead, so new
        // moles are not dropped in the frame they appear.
        if (curGameTime >= nextRefreshTime) {
            Wave();
            SetTimes();
        }
        if (curGameTime >= nextFallTime) {
            for (const Handle<ClickMouseObj>& hole : mouseObjList)
                if (hole && hole->curState == ClickMouseObj::Jump) hole->DoFall();
            // Each wave falls once. The time is put out of reach until the next SetTimes,
            // otherwise DoFall would restart in every frame.
            nextFallTime = std::numeric_limits<float>::max();
        }
        co_await NextFrame{};
        curGameTime += Time::deltaTime();
    }
    // The last frame usually overshoots; setting the exact end makes the display read 0 s.
    curGameTime = GAME_TIME;
    UpdateTimeUI();
    isStartGame = false;
    PanelParts::SetShown(gameOverSign, true);
    AudioManager::PlaySoundStatic("gameover");
    co_await WaitSeconds{1.5f};
    PanelParts::SetShown(gameOverSign, false);
    ShowResult();
}

void HitMousePanel::AddScore(int addScore) {
    // A bomb cannot push the score below zero: 10 points less 20 leave 0.
    gameScore = std::max(0, gameScore + addScore);
    UpdateScoreUI();
}

// Called by a hole when its mole is tapped. Bombs change the score but are not counted among the
// moles hit.
void HitMousePanel::OnMouseHit(int mouseType) {
    if (mouseType != ClickMouseObj::Bomb) {
        ++molesHit;
        ++totalMolesHit;
    }
    AddScore(ClickMouseObj::Points(static_cast<ClickMouseObj::MouseType>(mouseType)));
}

void HitMousePanel::UpdateScoreUI() {
    const float fill = std::min(1.0f, static_cast<float>(gameScore) / MaxScore);
    if (Image* bar = scoreFill.Get()) bar->fillAmount = fill;
    if (Text* text = scoreText.Get()) {
        text->SetText(std::to_string(gameScore));
        // Moves the number along with the end of the bar, measured from its middle: an empty bar
        // puts it at minus half the width, a full one at plus half.
        if (RectTransform* rect = text->gameObject()->GetComponent<RectTransform>())
            rect->anchoredPosition.x = (fill - 0.5f) * scoreBarWidth;
    }
    // The box only ever goes up during a game; points lost to a bomb do not take a level back. The
    // two steps are tested in order, so a score past both limits passes through level 2 to level 3
    // in one call.
    if (gameScore >= Box2NeedScore && curBoxLevel == 1) {
        curBoxLevel = 2;
        if (AnimationPlayer* ani = boxAni.Get()) ani->Play("FightMouseBox1To2");
    }
    if (gameScore >= Box3NeedScore && curBoxLevel < 3) {
        curBoxLevel = 3;
        if (AnimationPlayer* ani = boxAni.Get()) ani->Play("FightMouseBox2To3");
    }
    if (Image* picture = box.Get()) picture->SetSprite("box_close_" + std::to_string(curBoxLevel));
}

void HitMousePanel::UpdateTimeUI() {
    const float left = std::max(0.0f, GAME_TIME - curGameTime);
    // Fractions are cut off, so 4.9 s left is shown as 4s.
    const int seconds = static_cast<int>(left);
    if (Text* text = timeText.Get()) text->SetText(std::to_string(seconds) + "s");
    if (Image* bar = timeFill.Get()) bar->fillAmount = left / GAME_TIME;
    const bool warn = isStartGame && seconds <= kWarningSeconds;
    if (AnimationPlayer* ani = timeAni.Get()) {
        // This runs in every frame of play, so the warning is started only when it is not already
        // playing; otherwise it would stay at its first frame.
        if (warn && ani->currentState() != "TimeWarning") ani->Play("TimeWarning");
        if (!warn && ani->currentState() == "TimeWarning") ani->Play("Idle");
    }
    // The sound plays once per run; the flag is reset when a run starts.
    if (warn && !bTimeWarning) {
        bTimeWarning = true;
        AudioManager::PlaySoundStatic("timeout");
    }
}

void HitMousePanel::ShowResult() {
    PanelParts::SetShown(closeBtn, false);
    // A second run is offered once per game, and only while a better box can still be won. After
    // that run, or with box 3 already reached, the final view is shown instead.
    if (bContinueGame || curBoxLevel >= 3) {
        if (Image* picture = finalBox.Get()) picture->SetSprite("box_close_" + std::to_string(curBoxLevel));
        PanelParts::SetShown(finalView, true);
        return;
    }
    for (int level = 1; level <= static_cast<int>(upgradeBoxes.size()); ++level) {
        Image* picture = upgradeBoxes[level - 1].Get();
        if (!picture) continue;
        // Shows the box won in full colour and the better ones greyed behind it. At level 2, box 1
        // is hidden, box 2 is white and box 3 is grey.
        picture->gameObject()->SetActive(level >= curBoxLevel);
        picture->color = level == curBoxLevel ? Color::White() : kGreyed;
    }
    if (Text* text = upgradeScoreText.Get()) text->SetText(std::to_string(gameScore));
    PanelParts::SetShown(upgradeView, true);
}

void HitMousePanel::OnWatchAd() {
    if (!showRewardedAd || isStartGame || bContinueGame) return;
    Handle<HitMousePanel> self(this);
    showRewardedAd([self] {
        HitMousePanel* panel = self.Get();
        // Tested again because the game may have been closed, or already continued, while the
        // video played.
        if (!panel || panel->bContinueGame || !panel->gameObject()->activeInHierarchy()) return;
        GameMain::Upload103("push_mole_ad", "", "", "");
        PanelParts::SetShown(panel->upgradeView, false);
        PanelParts::SetShown(panel->finalView, false);
        // Set before the start, so that OnStartGame keeps the score and box level. It also bars a
        // second video in this game.
        panel->bContinueGame = true;
        for (const Handle<ClickMouseObj>& hole : panel->mouseObjList)
            if (hole) hole->DoReady();
        PanelParts::SetShown(panel->tapHint, true);
        PanelParts::SetShown(panel->startBtn, true);
        PanelParts::SetShown(panel->gameOverSign, false);
        PanelParts::SetShown(panel->readyAni, false);
        PanelParts::SetShown(panel->closeBtn, true);
        const int token = ++panel->mAutoStartToken;
        panel->Invoke(
            [panel, token] {
                if (token == panel->mAutoStartToken) panel->OnStartGame();
            },
            kAutoStartSeconds);
    });
}

void HitMousePanel::OnThanks() {
    TakeBox();
}
void HitMousePanel::OnFinalConfirm() {
    TakeBox();
}

void HitMousePanel::OnClose() {
    // Closing in the middle of a run still pays the box reached so far. The routine and the
    // automatic start are ended first, so no run goes on behind the reward.
    StopRoutine(mGame);
    isStartGame = false;
    ++mAutoStartToken;
    TakeBox();
}

void HitMousePanel::TakeBox() {
    // The panel is switched off below, so a second call, such as a double tap, pays nothing more.
    if (!gameObject()->activeSelf()) return;
    PanelParts::SetShown(upgradeView, false);
    PanelParts::SetShown(finalView, false);
    GameMain::Upload103("push_mole_box", std::to_string(curBoxLevel), "", "");
    gameObject()->SetActive(false);
    if (MainMenu* hud = MainMenu::sInstance) {
        hud->ClosePanel("hitMousePanel");
        hud->ShowKeyRewardPanel({}, curBoxLevel, KeyRewardPanel::kMolePanel);
    }
}
