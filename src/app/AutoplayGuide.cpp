#include "app/AutoplayGuide.h"

#include <optional>

#include "app/AutoplayBot.h"
#include "economy/CoinCtrl.h"
#include "menus/ActivityCoinBtn.h"
#include "menus/NewbieCtrl.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"

namespace {

// Which hint is up: the tap hint, the highlighted special coin, or none.
constexpr int kNoHint = 0;
constexpr int kTapHint = 1;
constexpr int kSpecialCoinHint = 2;

bool Shown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

int HintOnScreen(const NewbieCtrl& guide) {
    if (Shown(guide.newbieObj1.Get())) return kTapHint;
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
    if (hint == kTapHint) {
        // With an empty purse the tap drops nothing; the bot's usual wait for free coins takes over.
        const CoinCtrl* wallet = CoinCtrl::sInstance;
        if (!wallet || wallet->curCoinAmount <= 0) return false;
        const std::optional<Vector2> point = mBot.PickDropBandPoint();
        if (!point) return false;
        mBot.Tap(*point);
    } else {
        if (ActivityCoinBtn::isThrow) return false;
        if (!mBot.Press(guide->activityCoinBtn->gameObject()->GetComponent<Button>())) return false;
    }
    ++mHintsFollowed;
    // The next showing of a hint is read afresh.
    mHintSince = now;
    return true;
}

void AutoplayGuide::Write(nlohmann::ordered_json& summary) const {
    summary["guide_step"] = NewbieCtrl::GetNewBieStep();
    summary["guide_hints_followed"] = mHintsFollowed;
}
