#pragma once

// What a board piece does when it is won. Stored with every piece of the board save, so the values
// never change.
enum class Effect : int {
    RegularCoin = 0,
    BumperWallCoin = 1,
    BullseyeCoin = 2,
    CashCoin = 3,
    GiftCoin = 4,
    QuakeShakeCoin = 5,
    StopCoin = 6,
    CollectableDonut = 7,
    CollectableCocoDonut = 8,
    CollectableDice = 9,
    CollectableOrangeDice = 10,
    CollectableGoldBar = 11,
    Fruit = 12,
    SuperShake = 13,
    itemCoin = 14,
    beerCoin = 15,
    keyCoin = 16,
};
