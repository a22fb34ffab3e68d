#include "app/AutoplayScreens.h"

#include <vector>

#include "board/CoinManager.h"
#include "menus/MainMenu.h"
#include "menus/SettingPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/outside/AdOverlay.h"
#include "platform/widgets/Button.h"

namespace {

// The HUD buttons a curious player tries, each with the panel it opens. Whatever opens is played or
// closed by the bot's habit for it; only the settings are the tour's own. The items are tried once here
// and later used by their own habit; the lucky draw and the product prizes have habits of their own.
struct Visit {
    Handle<Button> MainMenu::*button;
    const char* panel;
    bool again;
};
constexpr Visit kVisits[] = {
    {&MainMenu::settingBtn, "settingPanel", true},       {&MainMenu::chestBtn, "collectKeyPanel", true},
    {&MainMenu::normalMenuBtn, "normalMenuPanel", true}, {&MainMenu::redeemBtn, "redeemPanel", true},
    {&MainMenu::bigShopBtn, "bigShopPanel", true},       {&MainMenu::wallBtn, "wallItemPanel", false},
    {&MainMenu::shakeBtn, "shakeItemPanel", false},
};

bool OnBoard() {
    return CoinManager::sInstance != nullptr && MainMenu::sInstance != nullptr;
}

bool Pressable(const Button* button) {
    return button && button->interactable() && button->gameObject()->activeInHierarchy();
}

}  // namespace

AutoplayScreens::AutoplayScreens(Presser press, Focus focus, std::uint64_t seed)
    : mPress(std::move(press)), mFocus(std::move(focus)), mRandom(seed, 0x73637265ULL) {}

double AutoplayScreens::Draw(double low, double high) {
    const double unit = static_cast<double>(mRandom.Next() >> 8) / static_cast<double>(1u << 24);
    return low + (high - low) * unit;
}

void AutoplayScreens::Write(nlohmann::ordered_json& summary) const {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const std::string& name : mVisited) names.push_back(name);
    summary["screens_visited"] = names;
    summary["times_backgrounded"] = mBackgrounded;
    summary["tour_seconds"] = mTourSeconds;
    summary["busy_seconds"] = mBusySeconds;
}

void AutoplayScreens::NoteBusy(double now, bool busy) {
    if (busy && mLastHeld >= 0.0) mBusySeconds += now - mLastHeld;
    mLastHeld = busy ? now : -1.0;
}

void AutoplayScreens::Track(double now) {
    const std::string scene = SceneManager::GetActiveScene().name;
    MainMenu* hud = MainMenu::sInstance;
    // The tour's time: away, or from pressing a button until the board is clear again (whichever habit of
    // the bot handles what the button led to).
    if (mVisiting && OnBoard() && !GameObject::Find(AdOverlay::kObjectName)) {
        bool open = false;
        for (const char* name : MainMenu::kPanelNames) open = open || hud->IsPanelOpen(name);
        mVisiting = open;
    }
    if (!mOwnPanel.empty() && !(hud && hud->IsPanelOpen(mOwnPanel))) mOwnPanel.clear();
    const bool touring = mBackUntil >= 0.0 || mVisiting;
    if (touring && mLastBusy >= 0.0) mTourSeconds += now - mLastBusy;
    mLastBusy = touring ? now : -1.0;
    // A screen of its own (the product prizes, the lucky draw) counts once a board is back.
    if (!OnBoard()) {
        if (!scene.empty() && scene != "Init") mOpenScenes.insert(scene);
    } else {
        for (const std::string& left : mOpenScenes)
            if (left != scene) mVisited.insert(left);
        mOpenScenes.clear();
    }
    // A panel counts once it closed with its board still there, or once a board is back after the scene
    // it was open over went (a theme switch reloads the board, the menu leads to the lucky draw).
    // By the object's id: a new HUD may take the place in memory of the one before.
    const int hudId = hud ? hud->gameObject()->instanceId() : 0;
    if (hudId != mHudId) {
        mHudId = hudId;
        mHudSince = now;
        if (hud) {
            for (const std::string& left : mOpenPanels)
                mVisited.insert(left);
            mOpenPanels.clear();
        }
    }
    if (!hud) return;
    for (const char* name : MainMenu::kPanelNames) {
        if (hud->IsPanelOpen(name)) {
            mOpenPanels.insert(name);
        } else if (mOpenPanels.erase(name) > 0) {
            mVisited.insert(name);
        }
    }
}

bool AutoplayScreens::JustArrived(double now) const {
    return now - mHudSince < kArrivalSeconds;
}

bool AutoplayScreens::Away(double now) {
    if (mBackUntil < 0.0) return false;
    if (now < mBackUntil) return true;
    mBackUntil = -1.0;
    mFocus(true);
    return false;
}

bool AutoplayScreens::LeaveForAWhile(double now) {
    if (mNextFocus < 0.0) mNextFocus = now + Draw(kMinFirstFocus, kMaxFirstFocus);
    if (now < mNextFocus) return false;
    mNextFocus = now + Draw(kMinFocusGap, kMaxFocusGap);
    mBackUntil = now + kAwaySeconds;
    ++mBackgrounded;
    mFocus(false);
    return true;
}

bool AutoplayScreens::OnOwnPanel(double now) {
    MainMenu* hud = MainMenu::sInstance;
    if (mOwnPanel.empty() || !hud) return false;
    // The language list over the settings is closed by the bot's usual habit.
    if (hud->IsPanelOpen("languagePanel")) return false;
    GameObject* object = hud->PanelObject(mOwnPanel);
    const SettingPanel* settings = object ? object->GetComponent<SettingPanel>() : nullptr;
    if (!settings) return false;
    if (now - mOwnSince < kReadSeconds) return true;
    mOwnSince = now;
    if (!mSawLanguages && mPress(settings->languageBtn.Get())) {
        mSawLanguages = true;
        return true;
    }
    if (mPress(settings->closeBtn.Get())) return true;
    // Covered by a panel the game opened meanwhile: that one is answered first.
    return false;
}

bool AutoplayScreens::OpenNowAndThen(double now) {
    if (mNextVisit < 0.0) mNextVisit = now + Draw(kMinFirstVisit, kMaxFirstVisit);
    if (now < mNextVisit) return false;
    MainMenu* hud = MainMenu::sInstance;
    if (!hud || hud->IsShowedPanel() || GameObject::Find(AdOverlay::kObjectName)) return false;
    // What was never seen comes first, soon one after the other; then any of them now and then.
    std::vector<const Visit*> fresh, all;
    for (const Visit& visit : kVisits) {
        if (!Pressable((hud->*visit.button).Get())) continue;
        if (!mVisited.contains(visit.panel)) fresh.push_back(&visit);
        if (visit.again) all.push_back(&visit);
    }
    const std::vector<const Visit*>& pick = fresh.empty() ? all : fresh;
    mNextVisit =
        now + (fresh.size() > 1 ? Draw(kMinVisitGap, kMaxVisitGap) : Draw(kMinRevisitGap, kMaxRevisitGap));
    if (pick.empty()) return false;
    const Visit& visit = *pick[mRandom.Next() % pick.size()];
    if (!mPress((hud->*visit.button).Get())) return false;
    if (std::string(visit.panel) == "settingPanel") {
        mOwnPanel = visit.panel;
        mOwnSince = now;
        // The language list the first time, later every other time.
        mSawLanguages = mVisited.contains("languagePanel") && mRandom.Next() % 2 == 0;
    }
    mVisiting = true;
    return true;
}

bool AutoplayScreens::WhenIdle(double now) {
    return LeaveForAWhile(now) || OpenNowAndThen(now);
}
