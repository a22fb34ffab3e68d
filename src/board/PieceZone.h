#pragma once

class Collider;
class CoinEffect;

// What every collecting zone does with an object that enters it.
namespace PieceZone {

// The live piece behind a collider; nullptr for the side wall ("Bumpers"), objects that are no piece
// and pieces already taken by a zone.
CoinEffect* LivePiece(Collider& other);
// Marks the piece dead, pays it and removes it; counts it won for the run.
void Win(CoinEffect& piece);
// Marks the piece dead and removes it without reward; counts it lost for the run.
void Lose(CoinEffect& piece);

}  // namespace PieceZone
