#pragma once

#include <functional>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

class ComponentData;
class GameObject;
class Text;

// What the wheel and slot pages say about their plays: "n/20", a note on the start button (free, or an
// advert first), and with no play left the grey button and the countdown to the next lucky-draw day.
struct LDPlayCaption {
    // Scene settings of the page: "greyBtn", "useCountText", "watchAdText", "freeText", "nextTimeText".
    void Read(const ComponentData& data);
    // Shows the state; returns true when the countdown is to run (nothing left to play).
    bool Show(int rest, int maxPlays, bool owed, bool advert);

    // Every 0.2 s writes the text of textKey with "$time" replaced by the time to the next lucky-draw
    // day, until the day has turned (turned() says so, or the day-change flag is found, which it
    // clears); then calls then.
    static Routine INextTime(Handle<Text> text, int textKey, std::function<bool()> turned,
                             std::function<void()> then);

    Handle<GameObject> greyBtn;
    Handle<Text> useCountText;
    Handle<GameObject> watchAdText;
    Handle<GameObject> freeText;
    Handle<Text> nextTimeText;
};
