/*
 * Handles the product-prize screen one action at a time. BeforeFrame lets OnScreen act while the
 * screen exists and otherwise lets the board side decide whether to open it. On the screen,
 * actions are at least kReadSeconds apart and follow a fixed priority: prize popup, spin, sign-in,
 * tasks, home. A press that is refused lets the next choice have its turn. The totals come from
 * comparing the controller's and the spin board's state between frames, not from the presses made.
 */
#include "app/AutoplayProduct.h"

#include "core/GameMain.h"
#include "menus/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "product/ProductRewardCtrl.h"
#include "product/ProductRewardPanel.h"
#include "product/SpinDraw.h"
#include "product/TaskItem.h"

namespace {

constexpr const char* kScreenObject = "ProductRewardPanel";

ProductReward::ProductRewardPanel* Screen() {
    GameObject* object = GameObject::Find(kScreenObject);
    return object ? object->GetComponent<ProductReward::ProductRewardPanel>() : nullptr;
}

// Task numbers start at 1 and include TASK_AMOUNT.
int TasksTaken(const ProductRewardCtrl& ctrl) {
    int taken = 0;
    for (int task = 1; task <= ProductRewardCtrl::TASK_AMOUNT; ++task) taken += ctrl.IsFinishTask(task) ? 1 : 0;
    return taken;
}

// A person scrolls a button into view before pressing it: to the top for the spin board, to the end for
// the sign-in and the tasks. False when the button was in view already.
bool ScrolledTo(ProductReward::ProductRewardPanel& screen, const Button* button, bool toEnd) {
    ScrollRect* scroll = screen.scroll.Get();
    const RectTransform* view = scroll ? scroll->gameObject()->GetComponent<RectTransform>() : nullptr;
    const RectTransform* target = button ? button->gameObject()->GetComponent<RectTransform>() : nullptr;
    // Without a view or a target there is nothing to measure, so the caller goes on to press
    // directly.
    if (!view || !target) return false;
    const Rect shown = view->ScreenRect();
    const Vector2 centre = target->ScreenRect().center();
    // The centre decides, because a button that is only partly visible can still be pressed there.
    if (shown.Contains(centre)) return false;
    scroll->SetVerticalNormalizedPosition(toEnd ? 0.0f : 1.0f);
    return true;
}

bool SomethingWaits(const ProductRewardCtrl& ctrl) {
    return ctrl.IsHasSpin() || ctrl.IsCanSign() || ctrl.IsHasTaskReward();
}

}  // namespace

AutoplayProduct::AutoplayProduct(Presser press, std::uint64_t seed)
    : mPress(std::move(press)), mRandom(seed, 0x70726f64ULL) {}

// Gives 90 seconds up to just under 240; a unit of 0.5, for example, gives 165.
double AutoplayProduct::NextVisitGap() {
    const double unit = static_cast<double>(mRandom.Next() >> 8) / static_cast<double>(1u << 24);
    return kMinVisitGap + (kMaxVisitGap - kMinVisitGap) * unit;
}

void AutoplayProduct::Write(nlohmann::ordered_json& summary) const {
    summary["product_visits"] = mVisits;
    summary["product_spins"] = mSpins;
    summary["checkins"] = mCheckins;
    summary["product_tasks"] = mTasks;
}

bool AutoplayProduct::BeforeFrame(double now) {
    if (OnScreen(now)) return true;
    mScreenId = 0;
    return OpenFromBoardNowAndThen(now);
}

void AutoplayProduct::CountWhatHappened() {
    ProductReward::ProductRewardPanel* screen = Screen();
    const ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    if (!screen || !ctrl) return;
    const ProductReward::SpinDraw* draw = screen->spinDraw.Get();
    const bool spinning = draw && draw->IsSpining();
    // Only the change from still to spinning counts, so a spin lasting many frames adds one.
    if (spinning && !mWasSpinning) ++mSpins;
    mWasSpinning = spinning;
    const int signDay = ctrl->GetSignDay();
    // Only a rise of exactly one day counts as a check-in; any other change just becomes the new
    // value to compare with.
    if (mLastSignDay >= 0 && signDay == mLastSignDay + 1) ++mCheckins;
    mLastSignDay = signDay;
    const int taken = TasksTaken(*ctrl);
    // Adds the whole rise, so going from 2 taken tasks to 4 between two looks adds 2.
    if (mLastTasksTaken >= 0 && taken > mLastTasksTaken) mTasks += taken - mLastTasksTaken;
    mLastTasksTaken = taken;
}

bool AutoplayProduct::OnScreen(double now) {
    ProductReward::ProductRewardPanel* screen = Screen();
    ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    if (!screen || !ctrl) return false;
    // On a new screen the present sign day and task count become the starting point, so what was
    // done before the visit is not counted as the bot's.
    if (screen->gameObject()->instanceId() != mScreenId) {
        mScreenId = screen->gameObject()->instanceId();
        ++mVisits;
        mWasSpinning = false;
        mLastSignDay = ctrl->GetSignDay();
        mLastTasksTaken = TasksTaken(*ctrl);
        mNextPress = now + kReadSeconds;
        mSpinPresses = 0;
    }
    // Must come before the waiting checks below, since a spin could start and end between two
    // presses and go unnoticed.
    CountWhatHappened();
    if (now < mNextPress) return true;
    const ProductReward::SpinDraw* draw = screen->spinDraw.Get();
    // Leaves mNextPress alone, so the bot can act on the first frame after the wait ends.
    if ((draw && draw->IsSpining() && !screen->IsRewardShown()) || screen->isShowReward) return true;
    mNextPress = now + kReadSeconds;
    if (screen->IsRewardShown()) {
        mPress(screen->rewardCloseBtn.Get());
        return true;
    }
    auto press = [&](const Button* button, bool atEnd) {
        return ScrolledTo(*screen, button, atEnd) || mPress(button);
    };
    // Does not use the press helper, because that also returns true for a scroll, and only real
    // presses may count towards the limit of six. Once the limit is reached, sign-in, tasks and
    // home get their turn even if a spin is left.
    if (ctrl->IsHasSpin() && mSpinPresses < kMaxSpinPresses) {
        if (ScrolledTo(*screen, screen->spinBtn.Get(), false)) return true;
        if (mPress(screen->spinBtn.Get())) {
            ++mSpinPresses;
            return true;
        }
    }
    if (ctrl->IsCanSign() && press(screen->signBtn.Get(), true)) return true;
    // Takes at most one task per turn; the rest are found again on later turns.
    for (const auto& item : screen->taskItems) {
        const ProductReward::TaskItem* task = item.Get();
        if (task && ctrl->IsCanGetTaskReward(task->taskID) && !ctrl->IsFinishTask(task->taskID) &&
            press(task->okBtn.Get(), true))
            return true;
    }
    mPress(screen->homeBtn.Get());
    return true;
}

// The first visit is planned 27.5 to 40 seconds ahead: a gap of 90 gives 40 * (0.5 + 0.5 * 90 /
// 240) = 27.5.
bool AutoplayProduct::OpenFromBoardNowAndThen(double now) {
    MainMenu* hud = MainMenu::sInstance;
    const ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    if (!hud || !ctrl || !GameMain::IsMoneyModel()) return false;
    // A new player looks at the button soon; later visits come now and then.
    if (mNextVisit < 0.0) mNextVisit = now + kFirstVisitAfter * (0.5 + 0.5 * NextVisitGap() / kMaxVisitGap);
    if (now < mNextVisit || hud->IsShowedPanel()) return false;
    // The next time is drawn before checking whether anything waits, so an empty look also costs a
    // full gap instead of being repeated every frame.
    mNextVisit = now + NextVisitGap();
    if (!SomethingWaits(*ctrl)) return false;
    return mPress(hud->productBtn.Get());
}
