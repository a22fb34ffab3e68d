#pragma once

#include "platform/engine/Behaviour.h"

// The money balance panel at the top of the board screen; shooters hide it during their show and won
// cash pieces fly their gain into it.
class MoneyPanel : public Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void HideSelf();
    void ShowSelf();
    void FlyEffect(int rewardType, float delay);

    static MoneyPanel* sInstance;
};
