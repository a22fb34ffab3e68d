#pragma once

// The money user's balances as the money screens show them: from the local ledger (converted to the
// player's currency) for players whose rewards the game books itself, else the cash-out service's last
// known balance, already in the player's currency.
struct MoneyBalances {
    double cash = 0;
    double points = 0;

    static MoneyBalances Current();
};
