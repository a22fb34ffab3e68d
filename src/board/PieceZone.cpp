#include "board/PieceZone.h"

#include "board/CoinEffect.h"
#include "board/CoinManager.h"
#include "platform/physics/Collider.h"

CoinEffect* PieceZone::LivePiece(Collider& other) {
    GameObject* object = other.gameObject();
    if (!object || object->CompareTag("Bumpers")) return nullptr;
    // A piece may be built of several colliders on children; its behaviour sits on the piece itself.
    CoinEffect* piece = object->GetComponentInParent<CoinEffect>();
    return piece && !piece->IsDied() ? piece : nullptr;
}

void PieceZone::Win(CoinEffect& piece) {
    piece.SetDied();
    piece.TryGetReward();
    piece.DeleteSelf();
    if (CoinManager::sInstance) ++CoinManager::sInstance->piecesWon;
}

void PieceZone::Lose(CoinEffect& piece) {
    piece.SetDied();
    piece.DeleteSelf();
    if (CoinManager::sInstance) ++CoinManager::sInstance->piecesLost;
}
