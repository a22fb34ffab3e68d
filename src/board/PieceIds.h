#pragma once

#include <string>
#include <string_view>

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

// A new piece id in the 36-character GUID text form. Its last group is a number counted up in the store
// ("next_piece_id"), so ids never repeat, whatever the seed and however often the game restarts, and
// naming a piece takes no draw from the game's random source (a seeded run stays the same run).
std::string NewGuid();
// A restored piece's id: the counter moves past it, so a counter lost or damaged in the store cannot
// hand it out again. Ids of another form (older saves) cannot meet the counted ones and are left alone.
void NoteRestoredId(std::string_view id);

}  // namespace PieceIds
