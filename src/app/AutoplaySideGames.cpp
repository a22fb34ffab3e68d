/*
 * Plays the side-game panels, the theme panels and the menu, at most one press a call. BeforeFrame
 * updates the counts and then asks the panel handlers in a fixed order; the first whose panel is
 * open and in front answers true and ends the round, even when it only waits. WhenIdle opens the
 * way to those panels from the HUD's buttons. mThemeToTry joins the two halves: WantAnotherTheme
 * sets it, WhenIdle and Menu press towards the theme panel while it is set, and Themes clears it
 * after browsing there.
 */
#include "app/AutoplaySideGames.h"

#include <algorithm>
#include <vector>

#include "app/AutoplayBot.h"
#include "economy/CoinCtrl.h"
#include "menus/ActivityCoinBtn.h"
#include "menus/LockThemePanel.h"
#include "menus/MainMenu.h"
#include "menus/NormalMenu.h"
#include "menus/UnlockThemePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "sidegames/BreakEggPanel.h"
#include "sidegames/ClickMouseObj.h"
#include "sidegames/CollectKeyPanel.h"
#include "sidegames/HitMousePanel.h"
#include "sidegames/KeyRewardPanel.h"
#include "sidegames/PanelParts.h"

namespace {

// A person needs a moment to see a mole and hit it; some are missed.
constexpr double kMoleReaction = 0.35;
constexpr float kMoleMissChance = 0.25f;
constexpr double kEggGap = 0.8;
constexpr double kChestLookGap = 45.0;

// Open and in front: a panel the game opened over it (a level-up) is answered first.
template <class T>
T* OpenPanel(const char* name) {
    // A null result means "not this panel's turn" to the handlers: there is no HUD, the panel is
    // closed, or something lies over it. They then return false and the next handler is asked.
    MainMenu* hud = MainMenu::sInstance;
    if (!hud || !hud->IsPanelOpen(name)) return nullptr;
    GameObject* object = hud->PanelObject(name);
    return AutoplayBot::InFront(object) ? object->GetComponent<T>() : nullptr;
}

// "Newest" is the highest number that is unlocked, not the one unlocked last. Theme 1 is the floor
// and comes back even if no theme reports itself unlocked.
int NewestUnlockedTheme() {
    int newest = 1;
    for (int n = 1; n <= LockThemePanel::ThemeCount(); ++n)
        if (LockThemePanel::IsUnlockTheme(n)) newest = n;
    return newest;
}

bool Shown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

}  // namespace

// Adds only what a panel's own count grew by since the last look: 3 seen and 5 now adds 2. The
// panels are looked up without asking whether they are in front, so a covered one is still
// counted.
void AutoplaySideGames::Tally() {
    const auto follow = [](GameObject* object, int count, int& idSeen, int& countSeen, int& total) {
        if (!object) return;
        // Another instance id means a new panel object whose count starts over. Without the reset,
        // a new panel at 1 after an old one at 5 would take 4 off the total.
        if (object->instanceId() != idSeen) {
            idSeen = object->instanceId();
            countSeen = 0;
        }
        total += count - countSeen;
        countSeen = count;
    };
    MainMenu* hud = MainMenu::sInstance;
    if (!hud) return;
    if (GameObject* o = hud->PanelObject("hitMousePanel"))
        if (auto* p = o->GetComponent<HitMousePanel>())
            follow(o, p->totalMolesHit, mMolePanelId, mMolesSeen, mMolesHit);
    if (GameObject* o = hud->PanelObject("breakEggPanel"))
        if (auto* p = o->GetComponent<BreakEggPanel>())
            follow(o, p->eggsBroken, mEggPanelId, mEggsSeen, mEggsBroken);
    if (GameObject* o = hud->PanelObject("collectKeyPanel"))
        if (auto* p = o->GetComponent<CollectKeyPanel>())
            follow(o, p->chestsOpened, mChestPanelId, mChestsSeen, mChestsOpened);
}

void AutoplaySideGames::CountThemeSwitches() {
    // The switch reloads the board, panel and all, so the theme in use tells that it happened.
    const int theme = LockThemePanel::CurrentTheme();
    // Zero stands for "no theme seen yet", so the first call only records the theme and counts no
    // switch.
    if (mThemeSeen != 0 && theme != mThemeSeen) ++mThemeSwitches;
    mThemeSeen = theme;
}

// Picks a theme when none is pending and reports whether one is. The answer stays true on later
// calls until Themes clears mThemeToTry.
bool AutoplaySideGames::WantAnotherTheme(double now) {
    const int newest = NewestUnlockedTheme();
    const int current = LockThemePanel::CurrentTheme();
    // The theme in use is the starting mark. A player on theme 1 with theme 3 already unlocked has
    // 3 above the mark, so 3 is tried at once; a player already on 3 waits for the timer.
    if (mNewestSeen == 0) mNewestSeen = current;
    if (mNextThemeTry < 0.0) mNextThemeTry = now + mBot.Uniform(kMinThemeGap, kMaxThemeGap);
    if (newest > mNewestSeen) {
        // A theme just unlocked is tried at once.
        mNewestSeen = newest;
        // The mark moves up even when the new theme is already in use; then there is nothing to
        // try.
        if (newest != current) mThemeToTry = newest;
    } else if (mThemeToTry == 0 && now >= mNextThemeTry) {
        // Later another unlocked one now and then, when there is one.
        mNextThemeTry = now + mBot.Uniform(kMinThemeGap, kMaxThemeGap);
        std::vector<int> others;
        for (int n = 1; n <= LockThemePanel::ThemeCount(); ++n)
            if (n != current && LockThemePanel::IsUnlockTheme(n)) others.push_back(n);
        // The factor 0.999 keeps the index below the size: with three others the largest draw
        // gives 2.997, cut to 2. With no others nothing is chosen, and the timer has already been
        // set for the next attempt.
        if (!others.empty())
            mThemeToTry = others[static_cast<std::size_t>(mBot.Uniform(0.0f, 0.999f) *
                                                          static_cast<float>(others.size()))];
    }
    return mThemeToTry != 0;
}

bool AutoplaySideGames::BeforeFrame(double now) {
    Tally();
    CountThemeSwitches();
    // The chain stops at the first true, so two handlers never press in the same call. The reward
    // panel comes first and the menu last.
    return TakeReward(now) || PlayMoles(now) || PlayEggs(now) || OpenChests(now) || Themes(now) || Menu(now);
}

bool AutoplaySideGames::TakeReward(double now) {
    KeyRewardPanel* panel = OpenPanel<KeyRewardPanel>("keyRewardPanel");
    if (!panel) return false;
    // Until the panel reports itself finished the bot only waits, but it still holds the frame so
    // that no later handler acts.
    if (panel->isFinish && mBot.ReadyToPress(panel->gameObject(), now)) mBot.Press(panel->passBtn.Get());
    return true;
}

bool AutoplaySideGames::PlayMoles(double now) {
    HitMousePanel* panel = OpenPanel<HitMousePanel>("hitMousePanel");
    if (!panel) return false;
    if (panel->isStartGame) {
        // The gap runs from the last mole answered, hit or missed. While no mole stands the time
        // is not moved, so one that rises later can be tapped in the same frame it is seen.
        if (now < mNextMoleTap) return true;
        for (const Handle<ClickMouseObj>& hole : panel->mouseObjList) {
            if (!hole || hole->curState != ClickMouseObj::Jump || hole->curMouseType == ClickMouseObj::Bomb)
                continue;
            // Set before the draw, so a miss costs the same 0.35 seconds as a hit. A draw of 0.25
            // or more presses, about three moles in four.
            mNextMoleTap = now + kMoleReaction;
            if (mBot.Uniform(0.0f, 1.0f) >= kMoleMissChance) mBot.Press(hole->gameObject());
            return true;
        }
        return true;
    }
    if (!mBot.ReadyToPress(panel->gameObject(), now)) return true;
    if (Shown(panel->finalView.Get())) {
        mBot.Press(panel->finalBtn.Get());
    } else if (Shown(panel->upgradeView.Get())) {
        // An extra run about every other game; a video that does not come leaves the box to take.
        if (!(mBot.mPresses == 0 && mBot.Uniform(0.0f, 1.0f) < 0.5f && mBot.Press(panel->adBtn.Get())))
            mBot.Press(panel->thanksBtn.Get());
    } else {
        // Not running and neither result view shown leaves the start button.
        mBot.Press(panel->startBtn.Get());
    }
    return true;
}

bool AutoplaySideGames::PlayEggs(double now) {
    BreakEggPanel* panel = OpenPanel<BreakEggPanel>("breakEggPanel");
    if (!panel) return false;
    // No press while an egg animates; the true return keeps the other handlers away meanwhile.
    if (panel->isAnimating) return true;
    if (Shown(panel->finalPart.Get())) {
        if (mBot.ReadyToPress(panel->gameObject(), now)) mBot.Press(panel->okBtn.Get());
        return true;
    }
    if (Shown(panel->upgradePart.Get())) {
        if (!mBot.ReadyToPress(panel->gameObject(), now)) return true;
        // Evaluated left to right: the chance is drawn only while mPresses is zero, and the video
        // button is pressed only if the draw succeeds. When any part fails, the skip button is
        // pressed instead.
        if (!(mBot.mPresses == 0 && mBot.Uniform(0.0f, 1.0f) < 0.5f && mBot.Press(panel->adBtn.Get())))
            mBot.Press(panel->skipBtn.Get());
        return true;
    }
    // With all hammers used the bot waits here until the panel shows its upgrade or final part,
    // which are handled above.
    if (now < mNextEgg || panel->breakEggCount >= BreakEggPanel::kHammers) return true;
    mNextEgg = now + kEggGap;
    // Collects the indices of the eggs not yet broken, so a hammer is never aimed at one listed in
    // breakEggIDList.
    std::vector<int> whole;
    for (int i = 0; i < static_cast<int>(panel->eggs.size()); ++i) {
        const auto& broken = panel->breakEggIDList;
        if (std::find(broken.begin(), broken.end(), i) == broken.end()) whole.push_back(i);
    }
    if (!whole.empty()) {
        const int pick =
            whole[static_cast<std::size_t>(mBot.Uniform(0.0f, 0.999f) * static_cast<float>(whole.size()))];
        mBot.Press(panel->eggs[pick].Get());
    }
    return true;
}

bool AutoplaySideGames::OpenChests(double now) {
    CollectKeyPanel* panel = OpenPanel<CollectKeyPanel>("collectKeyPanel");
    if (!panel) return false;
    if (panel->isPlayBoxAni || !mBot.ReadyToPress(panel->gameObject(), now)) return true;
    // Chest levels count from 1 and the rows from 0, so level 1 is chestRows[0]. The lowest level
    // that can be opened and whose button takes the press wins; the rest wait for a later call.
    for (int level = 1; level <= static_cast<int>(panel->chestRows.size()); ++level) {
        if (CollectKeyPanel::IsCanGetBox(level) &&
            mBot.Press(PanelParts::Find<Button>(panel->chestRows[level - 1].Get(), "OpenBtn")))
            return true;
    }
    // Free keys are asked for only while mPresses is still zero. After that, with no chest to
    // open, the panel is closed.
    if (mBot.mPresses < 1 && mBot.Press(panel->freeBtn.Get())) return true;
    mBot.Press(panel->closeBtn.Get());
    return true;
}

bool AutoplaySideGames::Themes(double now) {
    if (auto* unlocked = OpenPanel<UnlockThemePanel>("unlockThemePanel")) {
        if (mBot.ReadyToPress(unlocked->gameObject(), now)) mBot.Press(unlocked->nextBtn.Get());
        return true;
    }
    LockThemePanel* panel = OpenPanel<LockThemePanel>("lockThemePanel");
    if (!panel) return false;
    if (!mBot.ReadyToPress(panel->gameObject(), now)) return true;
    // Browsed with the arrows to the theme to try (the one just unlocked comes up by itself).
    WantAnotherTheme(now);
    // With nothing to try the target is the theme in use, so a visit made only to look ends on
    // that one.
    const int target = mThemeToTry != 0 ? mThemeToTry : LockThemePanel::CurrentTheme();
    // One arrow a call: from theme 2 to target 4 it takes two calls to the right, and the third
    // goes on to the use button.
    if (panel->themeID < target && mBot.Press(panel->rightBtn.Get())) return true;
    if (panel->themeID > target && mBot.Press(panel->leftBtn.Get())) return true;
    // Cleared before the use button is pressed, so a theme that cannot be reached or used is
    // dropped instead of bringing the bot back again and again.
    mThemeToTry = 0;
    if (panel->themeID == target && mBot.Press(panel->useBtn.Get())) return true;
    // The close button is pressed only if the OK button did not take the press.
    mBot.Press(panel->okBtn.Get()) || mBot.Press(panel->closeBtn.Get());
    return true;
}

bool AutoplaySideGames::Menu(double now) {
    NormalMenu* menu = OpenPanel<NormalMenu>("normalMenuPanel");
    if (!menu) return false;
    if (!mBot.ReadyToPress(menu->gameObject(), now)) return true;
    // The themes once for a look, later when there is one to try.
    if ((mThemeToTry != 0 || !mLookedAtThemes) && mBot.Press(menu->themeBtn.Get())) {
        // Set only after a press that worked; otherwise the first look is still owed.
        mLookedAtThemes = true;
        return true;
    }
    if (NormalMenu::IsHasRedPoint(3) && mBot.Press(menu->keyBtn.Get())) return true;
    mBot.Press(menu->closeBtn.Get());
    return true;
}

bool AutoplaySideGames::WhenIdle(double now) {
    MainMenu* hud = MainMenu::sInstance;
    if (!hud) return false;
    // The HUD's special coin once it is full (the guide's highlighted copy is the guide's).
    const CoinCtrl* wallet = CoinCtrl::sInstance;
    if (wallet && wallet->IsThrowSpecialCoin() && !ActivityCoinBtn::isThrow &&
        mBot.Press(hud->activityCoinBtn.Get()))
        return true;
    // Stands before the chest timer, so a pending theme does not have to wait for the next look.
    if (WantAnotherTheme(now) && mBot.Press(hud->normalMenuBtn.Get())) return true;
    if (now < mNextChestLook) return false;
    // Moved on before the red points are checked, so a look that finds nothing also waits 45
    // seconds. The time starts at zero, which makes the first idle call that gets this far a look.
    mNextChestLook = now + kChestLookGap;
    if (Shown(hud->chestRedPoint.Get()) && mBot.Press(hud->chestBtn.Get())) return true;
    if (Shown(hud->menuRedPoint.Get()) && mBot.Press(hud->normalMenuBtn.Get())) return true;
    return false;
}

void AutoplaySideGames::Write(nlohmann::ordered_json& summary) const {
    // Theme 1 is left out of the count, so the figure is zero for a player who has unlocked
    // nothing beyond it.
    int unlocked = 0;
    for (int n = 2; n <= LockThemePanel::ThemeCount(); ++n)
        if (LockThemePanel::IsUnlockTheme(n)) ++unlocked;
    summary["chests_opened"] = mChestsOpened;
    summary["moles_hit"] = mMolesHit;
    summary["eggs_broken"] = mEggsBroken;
    summary["themes_unlocked"] = unlocked;
    summary["theme_switches"] = mThemeSwitches;
}
