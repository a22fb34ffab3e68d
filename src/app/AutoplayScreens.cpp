#include "app/AutoplayScreens.h"

#include <vector>

#include "board/CoinManager.h"
#include "menus/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/outside/AdOverlay.h"
#include "platform/widgets/Button.h"

namespace {

// The HUD buttons a curious player tries, each with the panel it opens (the shop has a habit of its own).
struct Visit {
    Handle<Button> MainMenu::*button;
    const char* panel;
};
constexpr Visit kVisits[] = {
    {&MainMenu::settingBtn, "settingPanel"},
    {&MainMenu::redeemBtn, "redeemPanel"},
    {&MainMenu::normalMenuBtn, "normalMenuPanel"},
};

bool OnBoard() {
    return CoinManager::sInstance != nullptr && MainMenu::sInstance != nullptr;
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
}

void AutoplayScreens::Track(double now) {
    const std::string scene = SceneManager::GetActiveScene().name;
    MainMenu* hud = MainMenu::sInstance;
    // The tour's time: away, or from opening a panel until the board is clear again (whichever habit of
    // the bot handles what the panel led to).
    if (mVisiting && hud && !GameObject::Find(AdOverlay::kObjectName)) {
        bool open = false;
        for (const char* name : MainMenu::kPanelNames) open = open || hud->IsPanelOpen(name);
        mVisiting = open;
    }
    if (!mOwnPanel.empty() && !(hud && hud->IsPanelOpen(mOwnPanel))) mOwnPanel.clear();
    const bool touring = mBackUntil >= 0.0 || mVisiting || !mOwnPanel.empty();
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
    // A panel counts once it closed with its board still there; a new HUD starts with none open.
    if (hud != mHud) {
        mHud = hud;
        mOpenPanels.clear();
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

bool AutoplayScreens::InBackground(double now) {
    if (mBackUntil >= 0.0) {
        if (now < mBackUntil) return true;
        mBackUntil = -1.0;
        mFocus(true);
        return false;
    }
    if (mNextFocus < 0.0) mNextFocus = now + Draw(kMinFocusGap, kMaxFocusGap);
    if (now < mNextFocus) return false;
    mNextFocus = now + Draw(kMinFocusGap, kMaxFocusGap);
    mBackUntil = now + kAwaySeconds;
    ++mBackgrounded;
    mFocus(false);
    return true;
}

bool AutoplayScreens::CloseOwnPanel(double now) {
    if (mOwnPanel.empty()) return false;
    MainMenu* hud = MainMenu::sInstance;
    if (!hud || !hud->IsPanelOpen(mOwnPanel)) {
        mOwnPanel.clear();
        return false;
    }
    if (now - mOwnSince < kReadSeconds) return true;
    GameObject* panel = hud->PanelObject(mOwnPanel);
    Transform* close = panel ? panel->transform()->Find("Panel/CloseBtn") : nullptr;
    const Button* button = close ? close->gameObject()->GetComponent<Button>() : nullptr;
    mOwnSince = now;
    if (!button || !mPress(button)) {
        // A panel without a close button in reach is left to the player's other habits.
        mOwnPanel.clear();
        return false;
    }
    return true;
}

bool AutoplayScreens::OpenNowAndThen(double now) {
    if (mNextVisit < 0.0) mNextVisit = now + Draw(kMinVisitGap, kMaxVisitGap);
    if (now < mNextVisit) return false;
    MainMenu* hud = MainMenu::sInstance;
    if (!hud || hud->IsShowedPanel() || GameObject::Find(AdOverlay::kObjectName)) return false;
    mNextVisit = now + Draw(kMinVisitGap, kMaxVisitGap);
    const Visit& visit = kVisits[mRandom.Next() % std::size(kVisits)];
    if (!mPress((hud->*visit.button).Get())) return false;
    mOwnPanel = visit.panel;
    mOwnSince = now;
    mVisiting = true;
    return true;
}

bool AutoplayScreens::BeforeFrame(double now) {
    return InBackground(now) || CloseOwnPanel(now) || OpenNowAndThen(now);
}
