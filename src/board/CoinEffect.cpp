/*
 * Carries a board piece from its creation to its removal. UpdateCoinID or CloneData gives it its
 * ids, Start settles its identity and puts it under the play field, and Update sends its pose to
 * the save store whenever it changes. TryGetReward pays for the piece but leaves it on the board;
 * DeleteSelf takes it out of the save and the court counters and destroys it shortly after. Once
 * the removed flag is set, the piece no longer writes to the store.
 */
#include "board/CoinEffect.h"

#include <string>

#include "board/CoinManager.h"
#include "board/PieceIds.h"
#include "board/SaveManager.h"
#include "core/DataMgr.h"
#include "core/GameMain.h"
#include "core/Log.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "menus/ShakeItemPanel.h"
#include "menus/WallItemPanel.h"
#include "money/MoneyPanel.h"
#include "platform/clock/Random.h"
#include "platform/engine/ComponentData.h"
#include "platform/physics/Collision.h"
#include "ui/AudioManager.h"

namespace {

constexpr const char* kPlayFieldTag = "CoinsPlayField";

// Null without a board controller or a menu, so callers test the result.
MainMenu* Hud() {
    CoinManager* board = CoinManager::sInstance;
    return board ? board->mainMenu.Get() : nullptr;
}

bool IsLandingSurface(const GameObject& other) {
    return other.CompareTag("PushBar") || other.CompareTag("Floor") || other.CompareTag("MyCoin");
}

}  // namespace

void CoinEffect::Read(const ComponentData& data) {
    typeOfCoin = static_cast<Effect>(data.GetInt("typeOfCoin", static_cast<int>(typeOfCoin)));
    // Unlike typeOfCoin, which keeps its present value when the setting is absent, these two fall
    // back to fixed values.
    coinValue = data.GetInt("coinValue", 1);
    alreadyOnPlayField = data.GetBool("alreadyOnPlayField", false);
    effectObj = data.GetObjectRef("effectObj");
}

// Looked up on first use and then kept: the controller's field if it has one, otherwise the tagged
// object. A failed search is tried again on the next call, and the result is null until one
// succeeds.
Transform* CoinEffect::PlayField() {
    if (!playField) {
        CoinManager* board = CoinManager::sInstance;
        playField =
            board && board->coinPlayField ? board->coinPlayField : GameObject::FindWithTag(kPlayFieldTag);
    }
    return playField ? playField->transform() : nullptr;
}

// Needed because UpdateCoinID can run before Start has set saveManager.
SaveManager* CoinEffect::SaveStore() {
    if (!saveManager && CoinManager::sInstance) saveManager = CoinManager::sInstance->saveManager;
    return saveManager.Get();
}

// An empty id marks a new piece. A record that already has an id, such as a restored one, is left
// untouched, so its saved value and type are not overwritten by the template's.
bool CoinEffect::EnsureIdentity() {
    if (!coinData.id.empty()) return false;
    coinData.coinValue = coinValue;
    coinData.typeOfCoin = typeOfCoin;
    coinData.objectName = gameObject()->name();
    coinData.id = PieceIds::NewGuid();
    return true;
}

// Position is stored relative to the play field but rotation in world terms. The comparison is
// exact, so even the smallest change in one component counts as a move.
bool CoinEffect::RefreshRecord() {
    const Transform* t = transform();
    Vector3 local = t->localPosition();
    // Before the piece is moved under the play field its parent may be another node.
    if (Transform* field = PlayField(); field && t->parent() != field)
        local = field->InverseTransformPoint(t->position());
    const Quaternion rotation = t->rotation();
    const bool moved = coinData.posX != local.x || coinData.posY != local.y || coinData.posZ != local.z ||
                       coinData.rotX != rotation.x || coinData.rotY != rotation.y || coinData.rotZ != rotation.z ||
                       coinData.rotW != rotation.w;
    coinData.posX = local.x;
    coinData.posY = local.y;
    coinData.posZ = local.z;
    coinData.rotX = rotation.x;
    coinData.rotY = rotation.y;
    coinData.rotZ = rotation.z;
    coinData.rotW = rotation.w;
    return moved;
}

void CoinEffect::UpdateCoinID(int newCoinID, int newRewardID, int newCoinSize) {
    coinID = coinData.coinID = newCoinID;
    rewardID = coinData.rewardID = newRewardID;
    coinSize = coinData.coinSize = newCoinSize;
    // A removed piece still takes the new ids, but must not come back into the save.
    if (removed) return;
    // The creator has just counted the piece on the court: its record joins the save in this frame.
    EnsureIdentity();
    RefreshRecord();
    if (SaveManager* store = SaveStore()) {
        store->addCoin(coinData);
        store->updateCoin(coinData);
        storeCurrent = true;
    }
}

// The pose is not copied, since RefreshRecord takes it from the Transform, so the piece has to be
// placed separately. The component's own coinValue and typeOfCoin follow later, when Start finds
// the id filled in. Clearing storeCurrent makes the next Update write the record even if the piece
// lies still.
void CoinEffect::CloneData(const CoinData& cloneData) {
    storeCurrent = false;
    coinData.id = cloneData.id;
    coinData.coinValue = cloneData.coinValue;
    coinData.typeOfCoin = cloneData.typeOfCoin;
    coinData.objectName = cloneData.objectName;
    coinData.coinSize = cloneData.coinSize;
    coinData.rewardID = cloneData.rewardID;
    coinData.coinID = cloneData.coinID;
    coinID = cloneData.coinID;
    rewardID = cloneData.rewardID;
    coinSize = cloneData.coinSize;
}

void CoinEffect::Start() {
    if (!EnsureIdentity()) {
        // Restored (or already registered): the record is the truth.
        coinValue = coinData.coinValue;
        typeOfCoin = coinData.typeOfCoin;
        if (!coinData.objectName.empty()) gameObject()->SetName(coinData.objectName);
    }
    isDied = false;
    if (CoinManager* board = CoinManager::sInstance) {
        effectsManager = board->effectsManager;
        saveManager = board->saveManager;
    }
    if (Transform* field = PlayField(); field && transform()->parent() != field)
        transform()->SetParent(field, true);
    if (typeOfCoin == Effect::keyCoin && effectObj) effectObj->SetActive(true);
    // A piece deleted before its first Start would otherwise enter the save again after DeleteSelf
    // took it out.
    if (removed) return;
    RefreshRecord();
    // storeCurrent is not set here, so a piece that never went through UpdateCoinID sends its
    // record once more in its first Update.
    if (SaveManager* store = saveManager.Get()) store->addCoin(coinData);
}

void CoinEffect::Update() {
    if (removed) return;
    // A piece lying still leaves the save's copy of its record alone (a lookup by GUID per piece and
    // frame was a fair share of a full board's frame).
    if (!RefreshRecord() && storeCurrent) return;
    if (SaveManager* store = saveManager.Get()) {
        store->updateCoin(coinData);
        storeCurrent = true;
    }
}

void CoinEffect::OnCollisionEnter(Collision& collision) {
    if (didLand || !alreadyOnPlayField) return;
    const GameObject* other = collision.gameObject();
    // didLand is still false at this point, so touching some other object does not use up the
    // piece's one landing sound.
    if (!other || !IsLandingSurface(*other)) return;
    if (typeOfCoin == Effect::SuperShake) {
        AudioManager::PlaySoundStatic("hit");
    } else if (typeOfCoin == Effect::beerCoin) {
        AudioManager::PlaySoundStatic("BombWhistle");
    } else {
        // Picks one of coins_drop_1 to coins_drop_4.
        AudioManager::PlaySoundStatic("coins_drop_" + std::to_string(Random::RangeInclusive(1, 4)));
    }
    didLand = true;
}

// Pays in two independent parts: experience from the catalogue row of coinID, then whatever the
// piece's type is worth. Without a wallet nothing is paid, and without a HUD the amounts are still
// credited but not shown.
void CoinEffect::TryGetReward() {
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) return;
    MainMenu* hud = Hud();
    CoinManager* board = CoinManager::sInstance;

    // Ids count from 1, so id 1 reads row 0. An id of 0 or beyond the table earns no experience,
    // but the payment by type below still happens.
    if (coinID >= 1 && coinID <= static_cast<int>(wallet->coinExpList.size())) {
        const CoinExp& row = wallet->coinExpList[static_cast<std::size_t>(coinID - 1)];
        wallet->AddExp(row.exp);
        wallet->AddSpecialN(row.activityExp);
        if (hud) {
            hud->UpdateExp();
            hud->UpdateActivityCoin();
        }
    }

    switch (typeOfCoin) {
        case Effect::RegularCoin:
            if (GameMain::IsMoneyModel() && rewardID > 0) {
                // The wallet gets the reward before the pool table is looked at, so an id past the
                // end of that table only goes without its animations. The table is 1-based as
                // well: reward 3 is entry 2.
                wallet->AddZorbitReward(rewardID);
                if (rewardID <= static_cast<int>(DataMgr::s_RewardPoolList.size())) {
                    const CRewardPool& pool =
                        DataMgr::s_RewardPoolList[static_cast<std::size_t>(rewardID - 1)];
                    if (hud) hud->PlayAddCountAni(pool.m_RewardType, pool.m_Value);
                    if (MoneyPanel::sInstance) MoneyPanel::sInstance->FlyEffect(pool.m_RewardType, 0);
                }
            }
            break;
        case Effect::Fruit: {
            if (board) board->ShowSweetAni();
            const int fruitID = PieceIds::FruitOfCoin(coinID);
            wallet->LockFruit(fruitID);
            AudioManager::PlaySoundStatic("cheering");
            Log::print("LockFruit", fruitID);
            break;
        }
        case Effect::itemCoin:
            PayItem();
            break;
        case Effect::keyCoin: {
            const int keyLevel = PieceIds::KeyLevelOfCoin(coinID);
            wallet->AddKeyAmount(keyLevel, 1);
            if (board) board->ShowKeyTextAni();
            Log::print("keyid", keyLevel);
            break;
        }
        default:
            break;
    }
}

// Uses the wallet without a test: its one caller, TryGetReward, has already returned if there is
// none.
void CoinEffect::PayItem() {
    CoinCtrl* wallet = CoinCtrl::sInstance;
    CoinManager* board = CoinManager::sInstance;
    MainMenu* hud = Hud();
    // These ids match the catalogue constants in CoinManager.cpp, whose Pop methods drop the
    // pieces paid for here; a change to one list must be made in the other.
    switch (coinID) {
        case 37:
            WallItemPanel::AddUseItem();
            if (board) board->ShowWallTextAni();
            break;
        case 38:
            ShakeItemPanel::AddUseItem();
            if (board) board->ShowShakeTextAni();
            break;
        case 39:
            wallet->AddCoin(10);
            if (hud) hud->UpdateCoinText();
            if (board) board->ShowNickelTextAni();
            break;
        case 40:
            if (hud) hud->ShowBreakEggPanel();
            break;
        case 74:
            if (hud) hud->ShowHitMousePanel();
            break;
        case 75:
        case 76:
            // 15 points for piece 75 and 30 for piece 76, on top of the experience in their
            // catalogue rows.
            wallet->AddExp(coinID == 75 ? 15 : 30);
            if (hud) hud->UpdateExp();
            break;
        case 77:
            // The chance is credited even when there is no board or HUD to start the game at once.
            wallet->AddLHJPlayChance(1);
            if (board && hud) hud->StartLHJGame();
            break;
        default:
            break;
    }
}

void CoinEffect::DeleteSelf() {
    if (removed) return;
    // Set before anything else, so a second call does nothing and an Update during the destroy
    // delay does not touch the store.
    removed = true;
    // The call also fills saveManager, which the last branch uses directly.
    if (!SaveStore()) {
        Log::print("Error11");
    } else if (coinData.id.empty()) {
        Log::print("Error22");
    } else {
        saveManager->Remove(coinData);
    }
    // The counters are reduced even when the store could not be reached, using the ids in the
    // record.
    if (CoinCtrl* wallet = CoinCtrl::sInstance) {
        wallet->CollectCoinOnTheCourt(coinData.coinID);
        wallet->CollectRewardIDOnTheCourt(coinData.rewardID);
    }
    // Something else may destroy the object during the delay, so the callback holds a handle and
    // tests it instead of keeping a raw pointer.
    Handle<GameObject> self(gameObject());
    Invoke(
        [self] {
            if (self) Object::Destroy(self.Get());
        },
        DESTROY_DELAY);
}
