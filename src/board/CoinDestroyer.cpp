/*
 * Passes a piece to PieceZone::Lose when LivePiece finds one.
 */
#include "board/CoinDestroyer.h"

#include "board/CoinEffect.h"
#include "board/PieceZone.h"

void CoinDestroyer::OnTriggerEnter(Collider& other) {
    if (CoinEffect* piece = PieceZone::LivePiece(other)) PieceZone::Lose(*piece);
}
