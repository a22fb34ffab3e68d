/*
 * Narrows trigger contacts down to live pieces, has PieceZone win them, then credits the slot
 * chance when a main menu can be reached.
 */
#include "board/CollectBoxCheck.h"

#include "board/CoinEffect.h"
#include "board/CoinManager.h"
#include "board/PieceZone.h"
#include "core/Log.h"
#include "menus/MainMenu.h"
#include "platform/physics/Collider.h"

void CollectBoxCheck::OnTriggerEnter(Collider& other) {
    // Leaving first keeps bumper contacts out of the log.
    if (other.CompareTag("Bumpers")) return;
    Log::print("CollectBoxCheck", other.name());
    CoinEffect* piece = PieceZone::LivePiece(other);
    if (!piece) return;
    PieceZone::Win(*piece);
    if (CoinManager::sInstance && CoinManager::sInstance->mainMenu)
        CoinManager::sInstance->mainMenu->AddLhjCount();
}
