/*
 * Turns a page's remaining plays into visible captions and runs the countdown to the next day.
 * Show decides which objects are visible and tells the page whether to start INextTime, which then
 * polls until the day has turned.
 */
#include "luckydraw/LDPlayCaption.h"

#include <fmt/format.h>

#include "luckydraw/LDDataCtrl.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Text.h"
#include "ui/LanguageCtrl.h"

namespace {

void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

void SetShown(const Handle<Text>& text, bool shown) {
    if (Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

}  // namespace

void LDPlayCaption::Read(const ComponentData& data) {
    greyBtn = data.GetObjectRef("greyBtn");
    useCountText = data.GetRef<Text>("useCountText");
    watchAdText = data.GetObjectRef("watchAdText");
    freeText = data.GetObjectRef("freeText");
    nextTimeText = data.GetRef<Text>("nextTimeText");
}

bool LDPlayCaption::Show(int rest, int maxPlays, bool owed, bool advert) {
    if (Text* caption = useCountText.Get()) caption->SetText(fmt::format("{}/{}", rest, maxPlays));
    // An owed spin keeps the page playable: with rest 0 and owed set, "0/20" stays visible and no
    // countdown is asked for.
    const bool exhausted = rest <= 0 && !owed;
    SetShown(greyBtn, exhausted);
    SetShown(useCountText, !exhausted);
    SetShown(nextTimeText, exhausted);
    SetShown(watchAdText, !exhausted && advert);
    SetShown(freeText, !exhausted && !advert);
    return exhausted;
}

Routine LDPlayCaption::INextTime(Handle<Text> text, int textKey, std::function<bool()> turned,
                                 std::function<void()> then) {
    while (true) {
        if (LDDataCtrl::s_IsCheckRefresh || (turned && turned())) {
            // Cleared before then runs, so a countdown started later does not end at once on the
            // same day change. The first countdown to see the flag consumes it.
            LDDataCtrl::s_IsCheckRefresh = false;
            if (then) then();
            co_return;
        }
        if (Text* shown = text.Get()) {
            // Fetched anew in each pass, so the "$time" mark is there to replace again.
            std::string word = LanguageCtrl::GetWordByKey(textKey);
            const size_t at = word.find("$time");
            if (at != std::string::npos) word.replace(at, 5, LDDataCtrl::GetLeftTimeStr());
            shown->SetText(word);
        }
        co_await WaitSeconds{0.2f};
    }
}
