#pragma once

#include <string>

// Numbering shared by the board's pieces.
namespace PieceIds {

// Fruit 1-24 are catalogue ids 10-33, fruit 25-36 are 42-53.
constexpr int FruitOfCoin(int coinID) {
    return coinID < 42 ? coinID - 9 : coinID - 17;
}
constexpr int CoinOfFruit(int fruitID) {
    return fruitID <= 24 ? fruitID + 9 : fruitID + 17;
}
// Key pieces 69-73 are the keys of level 1-5.
constexpr int KeyLevelOfCoin(int coinID) {
    return coinID - 68;
}

// A new random GUID in its 36-character text form (version 4), drawn from the game's random source so a
// seeded run names its pieces the same way.
std::string NewGuid();

}  // namespace PieceIds
