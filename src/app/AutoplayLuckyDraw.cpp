/*
 * Drives the lucky-draw visits as a small state machine that is stepped once per frame through
 * BeforeFrame. While the screen exists, OnLuckyDraw answers popups first and then works through
 * the scratch, wheel, slot and home steps; otherwise OnBoard decides when to open the screen. Taps
 * are queued input events at a widget's centre, and Due spaces them with a timer that both sides
 * share. Totals come from watching the games' own state in CountPlays, not from the taps sent. A
 * play method returns true while its game still needs the bot and false to hand over to the next
 * step.
 */
#include "app/AutoplayLuckyDraw.h"

#include "ads/NetErrorPanel.h"
#include "app/AutoplayBot.h"
#include "luckydraw/GGKPanel.h"
#include "luckydraw/KeyDef.h"
#include "luckydraw/LDGetRewardPanel.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "luckydraw/LuckyDrawMenu.h"
#include "luckydraw/ScratchCard.h"
#include "luckydraw/ScratchMask.h"
#include "luckydraw/SlotMachine.h"
#include "luckydraw/SpinWheel.h"
#include "menus/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerEvent.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"

namespace {

// The first minutes belong to the board, as for a new player.
constexpr double kMinFirstVisit = 150.0;
constexpr double kMaxFirstVisit = 210.0;
// The rub runs along rows across the layer, a few points a row.
constexpr int kRubRows = 6;
constexpr int kRubColumns = 7;

// Null counts as not shown, so the result of a failed lookup can be passed straight in.
bool Shown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

// Passes null through, so a missing button simply ends as a false result from Press.
GameObject* ObjectOf(const Button* button) {
    return button ? button->gameObject() : nullptr;
}

}  // namespace

AutoplayLuckyDraw::AutoplayLuckyDraw(std::uint64_t seed) : mRandom(seed, 0x6c75636b79ULL) {}

// The shift leaves 24 random bits, so unit runs from 0 up to but not including 1, and high itself
// is not drawn.
double AutoplayLuckyDraw::Uniform(double low, double high) {
    const double unit = static_cast<double>(mRandom.Next() >> 8) / static_cast<double>(1u << 24);
    return low + (high - low) * unit;
}

// A true result uses up the turn: the next one comes 0.6 to 1.2 seconds later, even if the press
// that follows fails. Ask only when a press is about to be made.
bool AutoplayLuckyDraw::Due(double now) {
    if (now < mNextPress) return false;
    mNextPress = now + Uniform(kReadSeconds * 0.5, kReadSeconds);
    return true;
}

// True means the tap was queued, not that the widget reacted to it. A hidden widget, or one
// without a RectTransform, gets no events.
bool AutoplayLuckyDraw::Press(const GameObject* widget) {
    if (!Shown(widget)) return false;
    const RectTransform* rect = widget->GetComponent<RectTransform>();
    if (!rect) return false;
    // A whole tap as a finger gives it: after a rub, a lone click would only end that stroke.
    const Vector2 at = rect->ScreenRect().center();
    for (PointerEvent::Type type : {PointerEvent::Type::Down, PointerEvent::Type::Up, PointerEvent::Type::Click})
        Input::Queue(PointerEvent{type, at, 0});
    return true;
}

bool AutoplayLuckyDraw::BeforeFrame(double now) {
    if (OnLuckyDraw(now)) return true;
    // Zero stands for no lucky-draw screen, so the next one to appear is taken as a new visit.
    mSceneId = 0;
    return OnBoard(now);
}

bool AutoplayLuckyDraw::OnBoard(double now) {
    MainMenu* hud = MainMenu::sInstance;
    if (!hud) return false;
    // A negative time means not yet planned; the first visit is set 150 to 210 seconds after the
    // first frame that has a HUD.
    if (mNextVisit < 0.0) mNextVisit = now + Uniform(kMinFirstVisit, kMaxFirstVisit);
    // The board's invitation is taken whenever it comes.
    if (hud->IsPanelOpen("ldRecommendPanel")) {
        // Holds the bot on every frame the invitation is open, also between turns. The planned
        // visit time is left as it was.
        GameObject* panel = hud->PanelObject("ldRecommendPanel");
        if (Due(now)) Press(panel ? panel->FindChild("Panel/GoBtn") : nullptr);
        return true;
    }
    if (now < mNextVisit) return false;
    // An open panel only postpones the visit: mNextVisit stays in the past, so the button is tried
    // again on each later frame until a press goes through.
    for (const char* name : MainMenu::kPanelNames) {
        if (hud->IsPanelOpen(name)) return false;
    }
    // A hint of the guide or a panel over the button takes the press first.
    if (!AutoplayBot::InFront(ObjectOf(hud->ldBtn.Get())) || !Press(ObjectOf(hud->ldBtn.Get()))) return false;
    // The gap of 240 to 420 seconds runs from this press, so time spent on the screen is part of
    // it.
    mNextVisit = now + Uniform(kMinVisitGap, kMaxVisitGap);
    mNextPress = now + kReadSeconds;
    return true;
}

// The caller must have checked that the menu exists. Spins are added as the difference from the
// last value seen: when spinsDone goes from 0 to 1, one frame adds 1 and the following frames add
// 0.
void AutoplayLuckyDraw::CountPlays() {
    const LuckyDrawMenu* menu = LuckyDrawMenu::sInstance;
    if (const GameObject* page = menu->zzpPanel.Get()) {
        if (const SpinWheel* wheel = page->GetComponent<SpinWheel>()) {
            mWheelSpins += wheel->spinsDone - mWheelSeen;
            mWheelSeen = wheel->spinsDone;
        }
    }
    if (const GameObject* page = menu->lhjPanel.Get()) {
        if (const SlotMachine* slot = page->GetComponent<SlotMachine>()) {
            mSlotSpins += slot->spinsDone - mSlotSeen;
            mSlotSeen = slot->spinsDone;
        }
    }
    if (const GGKPanel* cards = GGKPanel::sInstance) {
        const ScratchCard* card = cards->OpenCard();
        // rewardCollected can stay true for many frames while the card is open, so the card's id
        // is remembered to count it once.
        if (card && card->rewardCollected && card->gameObject()->instanceId() != mCardSeen) {
            mCardSeen = card->gameObject()->instanceId();
            ++mScratchCards;
        }
    }
}

bool AutoplayLuckyDraw::OnLuckyDraw(double now) {
    LuckyDrawMenu* menu = LuckyDrawMenu::sInstance;
    if (!menu) return false;
    // A different instance id means a new screen: the steps start over, and the seen counters
    // return to zero to match that screen's games. The totals are kept.
    if (menu->gameObject()->instanceId() != mSceneId) {
        mSceneId = menu->gameObject()->instanceId();
        ++mVisits;
        mStep = Step::Scratch;
        mPlays = 0;
        mAdvertTries = 0;
        mWheelSeen = mSlotSeen = mCardSeen = 0;
        mNextPress = now + kReadSeconds;
    }
    // Runs before the popup branches return, so a play that finishes under a prize popup is still
    // counted.
    CountPlays();
    if (NetErrorPanel* notice = NetErrorPanel::sInstance.Get(); notice && Shown(notice->mainObj.Get())) {
        // A held stroke must be released before the popup is tapped, or the tap's Down would
        // arrive while the pointer is already down.
        EndStroke();
        if (Due(now)) Press(ObjectOf(notice->closeBtn.Get()));
        return true;
    }
    if (LDGetRewardPanel* prize = menu->getRewardPanel.Get(); prize && prize->IsShown()) {
        EndStroke();
        if (Due(now)) Press(ObjectOf(prize->okBtn.Get()));
        return true;
    }
    // A running spin is waited out in the other steps. The scratch step is exempt because
    // PlayScratchCards has to go on rubbing while the cards report IsSpin.
    if (menu->IsInSpining() && mStep != Step::Scratch) return true;
    // When a game is finished, only the step changes in this frame; the next game starts on the
    // next one. mPlays is reset on the way, so each game has its own allowance. Home has no
    // successor and repeats its press until the screen goes.
    switch (mStep) {
        case Step::Scratch:
            if (PlayScratchCards(now)) return true;
            mStep = Step::Wheel;
            mPlays = 0;
            mAdvertTries = 0;
            return true;
        case Step::Wheel:
            if (PlayWheel(now)) return true;
            mStep = Step::Slot;
            mPlays = 0;
            return true;
        case Step::Slot:
            if (PlaySlot(now)) return true;
            mStep = Step::Home;
            return true;
        case Step::Home:
            if (Due(now)) Press(ObjectOf(menu->homeBtn.Get()));
            return true;
    }
    return true;
}

bool AutoplayLuckyDraw::PlayScratchCards(double now) {
    LuckyDrawMenu* menu = LuckyDrawMenu::sInstance;
    // The screen may open on another page, whose cards are not built until their page is shown.
    if (menu->selPartIndex != LuckyDrawMenu::kScratchPage) {
        if (Due(now)) Press(ObjectOf(menu->ggkBtn.Get()));
        return true;
    }
    GGKPanel* cards = GGKPanel::sInstance;
    if (!cards) return false;
    if (cards->IsUnlockDialogShown()) {
        // With kAdvertTries at 3, the first three turns press the advert button, and the fourth
        // presses the thanks button and ends the scratch step.
        if (!Due(now)) return true;
        // The advert may still be loading (the screen's own one just played): after the notice, again.
        if (mAdvertTries < kAdvertTries) {
            ++mAdvertTries;
            Press(ObjectOf(cards->unlockAdBtn.Get()));
            return true;
        }
        Press(ObjectOf(cards->unlockThanksBtn.Get()));
        return false;
    }
    // An open card is dealt with before the play limit is checked, so the last card allowed is
    // still rubbed and closed.
    if (ScratchCard* card = cards->OpenCard(); card && cards->IsSpin()) {
        const ScratchMask* mask = card->scratchMask.Get();
        if (!card->rewardCollected && mask && Shown(mask->gameObject())) {
            Rub(*mask->gameObject());
            return true;
        }
        EndStroke();
        if (Due(now)) Press(ObjectOf(cards->closeBtn.Get()));
        return true;
    }
    if (mPlays >= kPlaysPerVisit) return false;
    const std::vector<GameObject*> tiles = cards->VisibleTiles();
    if (tiles.empty()) return false;
    // A play is counted when the tile is tapped, whether that opens a card or the unlock dialog.
    if (Due(now) && Press(tiles.front())) ++mPlays;
    return true;
}

// Queues one point per frame without asking Due, since a drag needs a steady flow of moves. The
// path has 42 points and then repeats from the first row for as long as the card stays
// uncollected.
void AutoplayLuckyDraw::Rub(const GameObject& layer) {
    const RectTransform* rect = layer.GetComponent<RectTransform>();
    if (!rect) return;
    const Rect area = rect->ScreenRect();
    const int row = (mStrokeStep / kRubColumns) % kRubRows;
    int column = mStrokeStep % kRubColumns;
    // Odd rows run backwards so the stroke never jumps across the layer. Step 6 ends row 0 at
    // column 6, and step 7 starts row 1 at column 6 too. Step 8 is column 5, at 5/6 of the width
    // and 1.5/6 of the height.
    if (row % 2 == 1) column = kRubColumns - 1 - column;
    mStrokeAt = {area.x + area.width * static_cast<float>(column) / static_cast<float>(kRubColumns - 1),
                 area.y + area.height * (static_cast<float>(row) + 0.5f) / static_cast<float>(kRubRows)};
    Input::Queue(PointerEvent{mStrokeDown ? PointerEvent::Type::Move : PointerEvent::Type::Down, mStrokeAt, 0});
    mStrokeDown = true;
    ++mStrokeStep;
}

// Does nothing when no stroke is held, so it can be called on every frame. The release goes to the
// last rubbed point, and the next card starts from step 0.
void AutoplayLuckyDraw::EndStroke() {
    if (!mStrokeDown) return;
    Input::Queue(PointerEvent{PointerEvent::Type::Up, mStrokeAt, 0});
    mStrokeDown = false;
    mStrokeStep = 0;
}

bool AutoplayLuckyDraw::PlayWheel(double now) {
    LuckyDrawMenu* menu = LuckyDrawMenu::sInstance;
    GameObject* page = menu->zzpPanel.Get();
    SpinWheel* wheel = page ? page->GetComponent<SpinWheel>() : nullptr;
    if (!wheel) return false;
    if (menu->selPartIndex != LuckyDrawMenu::kWheelPage) {
        if (Due(now)) Press(ObjectOf(menu->zzpBtn.Get()));
        return true;
    }
    if (wheel->IsSpin()) return true;
    // An owed spin is played even when the remaining count is 0. A negative rewardID ends the
    // wheel step, as does the third press of the visit.
    const bool owed = LuckyDrawCtrl::IsSpinOwed(KeyDef::ZZP_SPIN_OWED);
    const int rest = LuckyDrawCtrl::sInstance ? LuckyDrawCtrl::sInstance->GetZZPGameCount() : 0;
    if ((rest <= 0 && !owed) || wheel->rewardID < 0 || mPlays >= kPlaysPerVisit) return false;
    if (Due(now) && Press(ObjectOf(wheel->startBtn.Get()))) ++mPlays;
    return true;
}

// Follows the same order as PlayWheel: bring up the page, wait out a running spin, then press
// start while a spin is left or owed. Returning false here sends the bot home.
bool AutoplayLuckyDraw::PlaySlot(double now) {
    LuckyDrawMenu* menu = LuckyDrawMenu::sInstance;
    GameObject* page = menu->lhjPanel.Get();
    SlotMachine* slot = page ? page->GetComponent<SlotMachine>() : nullptr;
    if (!slot) return false;
    if (menu->selPartIndex != LuckyDrawMenu::kSlotPage) {
        if (Due(now)) Press(ObjectOf(menu->lhjBtn.Get()));
        return true;
    }
    if (slot->IsSpin()) return true;
    const bool owed = LuckyDrawCtrl::IsSpinOwed(KeyDef::LHJ_SPIN_OWED);
    const int rest = LuckyDrawCtrl::sInstance ? LuckyDrawCtrl::sInstance->GetLHJGameCount() : 0;
    if ((rest <= 0 && !owed) || slot->rewardID < 0 || mPlays >= kPlaysPerVisit) return false;
    if (Due(now) && Press(ObjectOf(slot->startBtn.Get()))) ++mPlays;
    return true;
}

void AutoplayLuckyDraw::Write(nlohmann::ordered_json& summary) const {
    summary["ld_visits"] = mVisits;
    summary["scratch_cards"] = mScratchCards;
    summary["wheel_spins"] = mWheelSpins;
    summary["ld_slot_spins"] = mSlotSpins;
}
