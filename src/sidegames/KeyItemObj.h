#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

// One cell of a chest's key list: the key's picture with the keys held against the keys needed, a lock
// while that key level has never been found, and a check mark once enough are held.
class KeyItemObj : public Behaviour {
public:
    // Scene settings: "finishColor", "unFinishColor" (of the count text). Children: "Key" (image),
    // "Lock", "Count" (text), "Done".
    void Read(const ComponentData& data) override;

    // Shows keyLevel's picture and its count against need.
    void UpdateItem(int keyLevel, int need);
    // Enough keys are held (never for a locked level).
    bool IsFinished() const { return curAmount >= 0 && curAmount >= maxAmount; }

    int keyLevel = 0;
    int curAmount = -1;
    int maxAmount = 0;
    Color finishColor{0.49f, 1.0f, 0.42f, 1.0f};
    Color unFinishColor = Color::White();
};
