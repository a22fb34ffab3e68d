#pragma once

// Converts money between US dollars and the player's currency. For now only the dollar balance the
// start-up reports, which stays 0 until the money work connects it to the cash-out service.
class ZorbitHelper {
public:
    // The player's money in US dollars.
    static float GetMyMoneyUS();
};
