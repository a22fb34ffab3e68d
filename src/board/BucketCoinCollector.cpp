/*
 * Passes a piece to PieceZone::Win when LivePiece finds one, ignoring other colliders.
 */
#include "board/BucketCoinCollector.h"

#include "board/CoinEffect.h"
#include "board/PieceZone.h"

void BucketCoinCollector::OnTriggerEnter(Collider& other) {
    if (CoinEffect* piece = PieceZone::LivePiece(other)) PieceZone::Win(*piece);
}
