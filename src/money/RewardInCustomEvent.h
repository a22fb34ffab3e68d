#pragma once

#include <string>

// What the cash-out service granted for a launch event: cash or points, and the service's own text
// for the amount.
class RewardInCustomEvent {
public:
    static constexpr int RewardTypeCash = 4;
    static constexpr int RewardTypeCoin = 5;

    // RewardTypeCash, RewardTypeCoin, or 0 when the answer did not say.
    int RewardType = 0;
    std::string RewardContent;
};
