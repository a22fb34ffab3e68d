#include "app/AutoplayGuide.h"

#include "app/AutoplayBot.h"
#include "menus/ActivityCoinBtn.h"
#include "menus/NewbieCtrl.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"

namespace {

// Which hint is up: the highlighted special coin, or none.
constexpr int kNoHint = 0;
constexpr int kSpecialCoinHint = 2;

bool Shown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

int HintOnScreen(const NewbieCtrl& guide) {
    // The tap hint asks for what the bot does anyway, a tap on the drop band; its usual taps follow it.
    if (Shown(guide.newbieObj1.Get())) return kNoHint;
    if (guide.activityCoinBtn && Shown(guide.activityCoinBtn->gameObject())) return kSpecialCoinHint;
    return kNoHint;
}

}  // namespace

bool AutoplayGuide::HintRead(int hint, double now) {
    if (hint != mHintSeen) {
        mHintSeen = hint;
        mHintSince = now;
    }
    return now - mHintSince >= kHintReadSeconds;
}

bool AutoplayGuide::WhenIdle(double now) {
    const NewbieCtrl* guide = NewbieCtrl::sInstance;
    const int hint = guide ? HintOnScreen(*guide) : kNoHint;
    if (!HintRead(hint, now) || hint == kNoHint) return hint != kNoHint;
    if (ActivityCoinBtn::isThrow) return false;
    if (!mBot.Press(guide->activityCoinBtn->gameObject()->GetComponent<Button>())) return false;
    ++mHintsFollowed;
    // The next showing of a hint is read afresh.
    mHintSince = now;
    return true;
}

void AutoplayGuide::Write(nlohmann::ordered_json& summary) const {
    summary["guide_step"] = NewbieCtrl::GetNewBieStep();
    summary["guide_hints_followed"] = mHintsFollowed;
}
