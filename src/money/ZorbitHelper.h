#pragma once

#include <string>

// Money conversions between US dollars and the player's currency, from what the cash-out service last
// told the game, and the slot warning of the main screen.
class ZorbitHelper {
public:
    // Units of the player's currency per dollar (1 until the service has said).
    static double GetMoneyK();
    static double GetMoneyK2();
    // The service balance in dollars.
    static double GetMyMoneyUS();
    // A dollar amount in the player's currency.
    static double GetLocalMoney(double dollars);
    static std::string GetMoneyFlag();
    // The cash rewards 1 to 5 have no payments left today.
    static bool IsShowWarning();

    static constexpr int kWarningFirstRewardID = 1;
    static constexpr int kWarningLastRewardID = 5;
};
