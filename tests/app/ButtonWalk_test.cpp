#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "ads/NetErrorPanel.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/outside/AdOverlay.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "support/GameStateReset.h"
#include "support/ScopedEnv.h"
#include "support/ScopedLogCapture.h"
#include "support/TempDirectory.h"
#include "ui/MessageBox.h"

namespace fs = std::filesystem;

// Every button a player can reach is pressed with the pointer at its screen point, on every board and
// screen, for each kind of player that sees a different HUD. A press must change what the player sees,
// and from whatever it opened a visible close, home or OK button must lead back to the board with the
// purse and the levels kept.
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// How long a press is given to show its answer.
constexpr int kAnswerFrames = 24;

enum class Player { New, Ordinary, Money };

struct WalkCase {
    const char* scene;
    Player player;
    // How many presses deep the walk goes from the board (a panel's buttons are depth 2).
    int depth;
};

const char* PlayerName(Player player) {
    switch (player) {
        case Player::New: return "NewPlayer";
        case Player::Ordinary: return "OrdinaryPlayer";
        case Player::Money: return "MoneyPlayer";
    }
    return "?";
}

void PrintTo(const WalkCase& walk, std::ostream* out) { *out << walk.scene << "/" << PlayerName(walk.player); }

// The HUD's panels are the same on every theme, so the panels' own buttons are walked on the first board in
// each kind of player; the other boards have their HUD buttons pressed.
const WalkCase kWalks[] = {
    {"Theme1", Player::New, 2},      {"Theme1", Player::Ordinary, 2}, {"Theme1", Player::Money, 3},
    {"Theme2", Player::Money, 1},    {"Theme3", Player::Ordinary, 1}, {"Theme4", Player::Money, 1},
    {"Theme5", Player::Ordinary, 1},
};

// Buttons that lead back: the panels' close buttons, the screens' home buttons, the notices' OK, the
// reward popups that close when tapped, the store's Cancel.
bool LeadsBack(const std::string& name) {
    static const std::set<std::string> kBack = {"CloseBtn", "Close", "HomeBtn", "OkBtn",    "OKBtn",
                                                "ThanksBtn", "NoBtn", "PrizePopup", "CancelBtn"};
    return kBack.count(name) > 0;
}

// Presses whose answer is outside the game (the phone's browser or mail app), which a player sees but the
// game's own screen does not show.
bool LeavesTheGame(const std::string& name) {
    return name == "ContactBtn" || name == "PrivacyBtn" || name == "TermsBtn";
}

// What the player sees of the widgets: the shown objects, their texts, pictures and tints (a button
// greyed while it works), and the scene.
struct Look {
    std::string scene;
    std::set<int> shown;
    std::map<int, std::string> texts;
    std::map<int, std::string> pictures;
    std::map<int, std::string> tints;
    bool advert = false;
};

std::string TintText(const Color& tint) {
    return std::to_string(tint.r) + " " + std::to_string(tint.g) + " " + std::to_string(tint.b) + " " +
           std::to_string(tint.a);
}

void Collect(const GameObject& object, Look& look) {
    if (!object.activeInHierarchy()) return;
    look.shown.insert(object.instanceId());
    if (const Text* text = object.GetComponent<Text>()) look.texts[object.instanceId()] = text->text();
    if (const Image* image = object.GetComponent<Image>()) {
        look.pictures[object.instanceId()] = image->sprite();
        look.tints[object.instanceId()] = TintText(image->tint);
    }
    for (const Transform* child : object.transform()->children()) Collect(*child->gameObject(), look);
}

Look TakeLook() {
    Look look;
    look.scene = SceneManager::GetActiveScene().name;
    for (const Canvas* canvas : Canvas::SortedCanvases()) Collect(*canvas->gameObject(), look);
    look.advert = GameObject::Find(AdOverlay::kObjectName) != nullptr;
    return look;
}

// The ids whose shown state, text or picture differ between two looks.
std::set<int> Changed(const Look& a, const Look& b) {
    std::set<int> changed;
    std::set_symmetric_difference(a.shown.begin(), a.shown.end(), b.shown.begin(), b.shown.end(),
                                  std::inserter(changed, changed.begin()));
    auto diffMaps = [&changed](const std::map<int, std::string>& x, const std::map<int, std::string>& y) {
        for (const auto& [id, value] : x) {
            auto it = y.find(id);
            if (it != y.end() && it->second != value) changed.insert(id);
        }
    };
    diffMaps(a.texts, b.texts);
    diffMaps(a.pictures, b.pictures);
    diffMaps(a.tints, b.tints);
    return changed;
}

// The purse and levels that a way back must keep.
struct Keep {
    int coins = 0;
    int boardLevel = 0;
    int expLevel = 0;
};
Keep ReadKeep() {
    const CoinCtrl& wallet = *CoinCtrl::sInstance;
    return {wallet.curCoinAmount, wallet.userLevel, wallet.newLevel};
}

std::string PathText(const std::vector<std::string>& path) {
    std::string text;
    for (const std::string& step : path) text += (text.empty() ? "" : " > ") + step;
    return text;
}

class ButtonWalk : public ::testing::TestWithParam<WalkCase> {
protected:
    void SetUp() override {
        if (GetParam().player == Player::Money) money.emplace("COINPUSHER_ATTRIBUTION_USER_TYPE", "3");
        GameApp::Options options;
        options.dataDir = dir.Path() / "save";
        options.assetsDir = fs::path(COINPUSHER_SOURCE_DIR) / "assets";
        options.seed = 21;
        app = std::make_unique<GameApp>(options);
        ASSERT_TRUE(app->Boot()) << app->StartupError();
        Step(3);
        if (GetParam().player != Player::New) {
            // A player some days in: the guide done, the activities open, a few levels up.
            PrefsStore::SetInt("newbie_step", 3);
            CoinCtrl::UnlockActivity(1);
        }
        board = GetParam().scene;
        // The board in use, so that screens going home come back to it.
        PrefsStore::SetInt("cur_Theme", board.back() - '0');
        LoadBoard();
    }
    void TearDown() override {
        if (app) app->Shutdown();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) app->Step(kFrame);
    }
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            app->Step(kFrame);
        }
        return done();
    }
    void LoadBoard() {
        ASSERT_TRUE(SceneManager::LoadScene(board));
        ASSERT_TRUE(RunUntil([this] { return OnBoardScene(); }, 180));
        Step(30);
        home.clear();
        for (Button* button : Reachable()) home.emplace_back(button);
    }
    bool OnBoardScene() const { return SceneManager::GetActiveScene().name == board && MainMenu::sInstance; }

    // The buttons the pointer reaches: shown, on screen and topmost at their middle.
    std::vector<Button*> Reachable() const {
        std::vector<Button*> found;
        EventSystem* events = EventSystem::Find();
        if (!events) return found;
        for (const Canvas* canvas : Canvas::SortedCanvases()) {
            for (Button* button : canvas->gameObject()->GetComponentsInChildren<Button>()) {
                const RectTransform* rect = button->gameObject()->GetComponent<RectTransform>();
                if (!rect) continue;
                GameObject* hit = events->Raycast(rect->ScreenRect().center());
                if (hit && hit->GetComponentInParent<Button>() == button) found.push_back(button);
            }
        }
        return found;
    }
    std::set<std::string> ReachableNames() const {
        std::set<std::string> names;
        for (const Button* button : Reachable()) names.insert(button->gameObject()->name());
        return names;
    }
    Button* FindReachable(const std::string& name) const {
        for (Button* button : Reachable())
            if (button->gameObject()->name() == name && button->interactable()) return button;
        return nullptr;
    }

    bool Notice() const {
        const NetErrorPanel* net = NetErrorPanel::sInstance.Get();
        const MessageBox* box = MessageBox::sInstance.Get();
        return (net && net->mainObj && net->mainObj->activeInHierarchy()) ||
               (box && box->mainObj && box->mainObj->activeInHierarchy());
    }
    // The board as it was before the walk: every HUD button still shown is reachable, nothing over it.
    bool AtBoard() const {
        if (!OnBoardScene() || GameObject::Find(AdOverlay::kObjectName) || Notice()) return false;
        const std::vector<Button*> now = Reachable();
        for (const Handle<Button>& button : home) {
            if (!button || !button->gameObject()->activeInHierarchy()) continue;
            if (std::find(now.begin(), now.end(), button.Get()) == now.end()) return false;
        }
        return true;
    }

    void Click(const Button* button) {
        const RectTransform* rect = button->gameObject()->GetComponent<RectTransform>();
        Input::Queue(PointerEvent{PointerEvent::Type::Click, rect->ScreenRect().center(), 0});
    }
    // Presses a reachable button by name and waits for its answer; false when it cannot be pressed.
    bool Press(const std::string& name) {
        Button* button = FindReachable(name);
        if (!button) return false;
        Click(button);
        Step(kAnswerFrames);
        if (SceneManager::GetActiveScene().name != board) Step(60);
        return true;
    }

    // Back to the board with what is on screen: adverts watched to their end and closed, then the topmost
    // close, home or OK button, until the board is clear. False when nothing leads back.
    bool GoBack(std::string& stuckAt) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            if (RunUntil([this] { return AtBoard(); }, 10)) return true;
            if (GameObject::Find(AdOverlay::kObjectName)) {
                Step(60);
                GameObject* overlay = GameObject::Find(AdOverlay::kObjectName);
                if (Transform* close = overlay ? overlay->transform()->Find("Backdrop/Close") : nullptr) {
                    if (Button* button = close->gameObject()->GetComponent<Button>();
                        button && button->gameObject()->activeInHierarchy() && button->interactable()) {
                        Click(button);
                        Step(10);
                    }
                }
                continue;
            }
            std::vector<Button*> backs;
            for (Button* button : Reachable())
                if (button->interactable() && LeadsBack(button->gameObject()->name())) backs.push_back(button);
            if (backs.empty()) {
                // A screen still counting down (a popup closes after its animation) gets a moment.
                Step(40);
                continue;
            }
            Click(backs.back());
            Step(kAnswerFrames);
            if (SceneManager::GetActiveScene().name != board) RunUntil([this] { return OnBoardScene(); }, 180);
        }
        stuckAt = SceneManager::GetActiveScene().name + ", buttons: ";
        for (const std::string& name : ReachableNames()) stuckAt += name + " ";
        return false;
    }
    void EnsureHome() {
        std::string stuck;
        if (AtBoard() || GoBack(stuck)) return;
        LoadBoard();
    }
    // Replays a path of presses from the board; false when a step cannot be pressed.
    bool Replay(const std::vector<std::string>& path) {
        EnsureHome();
        for (const std::string& step : path)
            if (!Press(step)) return false;
        return true;
    }

    // Presses every reachable button below the path, then walks one step deeper through those that opened
    // something, up to the case's depth. A button already pressable one step up is pressed there; the
    // same name on another screen (the lucky draw's coin counter and the board's) is another button.
    void Walk(const std::vector<std::string>& path, const std::set<std::string>& seenAbove) {
        if (!Replay(path)) {
            ADD_FAILURE() << "the way to " << PathText(path) << " could no longer be pressed";
            return;
        }
        const std::string scene = SceneManager::GetActiveScene().name + "/";
        std::set<std::string> names = ReachableNames();
        std::set<std::string> here;
        for (const std::string& name : names)
            if (!seenAbove.count(scene + name)) here.insert(name);
        // A button switched off here (the open page's tab) is pressed where it is on.
        std::set<std::string> seen = seenAbove;
        for (const std::string& name : names)
            if (FindReachable(name)) seen.insert(scene + name);

        for (const std::string& name : here) {
            std::vector<std::string> pressed = path;
            pressed.push_back(name);
            if (!Replay(path)) return;
            Button* button = FindReachable(name);
            if (!button) continue;  // not pressable right now (switched off): nothing to check
            // What changes by itself over the time of a press is not the press's answer.
            const Look before = TakeLook();
            Step(kAnswerFrames);
            const Look quiet = TakeLook();
            const std::set<int> noise = Changed(before, quiet);
            ASSERT_TRUE(Press(name));
            const Look after = TakeLook();
            std::set<int> answer;
            for (int id : Changed(quiet, after))
                if (!noise.count(id)) answer.insert(id);
            const bool answered = after.scene != quiet.scene || after.advert != quiet.advert || !answer.empty();
            if (!answered && !LeavesTheGame(name)) {
                ADD_FAILURE() << GetParam().scene << "/" << PlayerName(GetParam().player) << ": pressing "
                              << PathText(pressed) << " changes nothing on screen";
                continue;
            }
            const Keep kept = ReadKeep();
            const bool descend = static_cast<int>(pressed.size()) < GetParam().depth && !LeadsBack(name) &&
                                 !AtBoard();
            std::string stuck;
            if (!GoBack(stuck)) {
                ADD_FAILURE() << GetParam().scene << "/" << PlayerName(GetParam().player) << ": after "
                              << PathText(pressed) << " nothing leads back to the board (on " << stuck << ")";
                LoadBoard();
                continue;
            }
            const Keep back = ReadKeep();
            EXPECT_GE(back.coins, kept.coins) << "the way back from " << PathText(pressed) << " took coins";
            EXPECT_EQ(back.boardLevel, kept.boardLevel) << "the way back from " << PathText(pressed);
            EXPECT_GE(back.expLevel, kept.expLevel) << "the way back from " << PathText(pressed);
            if (descend) Walk(pressed, seen);
        }
    }

    GameStateReset reset;
    // Short adverts keep the walk quick; they are watched to their end all the same.
    ScopedEnv shortVideos{"COINPUSHER_AD_REWARDED_SECONDS", "2"};
    ScopedEnv shortInterstitials{"COINPUSHER_AD_INTERSTITIAL_SECONDS", "1"};
    std::optional<ScopedEnv> money;
    TempDirectory dir;
    ScopedLogCapture log;
    std::unique_ptr<GameApp> app;
    std::string board;
    std::vector<Handle<Button>> home;
};

// Which HUD buttons each kind of player finds on the board; the ones the game keeps hidden stay hidden.
struct HudButton {
    const char* name;
    bool forNew, forOrdinary, forMoney;
};
const HudButton kHudButtons[] = {
    {"SettingBtn", true, true, true},      {"WallBtn", true, true, true},       {"ShakeBtn", true, true, true},
    {"BigShopBtn", true, true, true},      {"RedeemBtn", false, false, true},   {"ProductBtn", false, false, true},
    {"NormalMenuBtn", false, false, true}, {"ActivityCoinBtn", false, true, true},
    {"FruitBtn", false, false, false},     {"ThemeBtn", false, false, false},   {"BeerBtn", false, false, false},
};

TEST_P(ButtonWalk, EveryReachableButtonAnswersAndLeadsBackToTheBoard) {
    ASSERT_FALSE(home.empty()) << "no button on the board";
    const std::set<std::string> shown = ReachableNames();
    for (const HudButton& button : kHudButtons) {
        const Player player = GetParam().player;
        const bool expected = player == Player::New        ? button.forNew
                              : player == Player::Ordinary ? button.forOrdinary
                                                           : button.forMoney;
        EXPECT_EQ(shown.count(button.name) > 0, expected) << button.name;
    }
    Walk({}, {});
    EXPECT_EQ(log.Texts(Debug::Level::Error), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Boards, ButtonWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<WalkCase>& info) {
                             return std::string(info.param.scene) + "_" + PlayerName(info.param.player);
                         });

}  // namespace
