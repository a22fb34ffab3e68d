// Every piece enters the board here. Pieces are built from their catalogue template under the play
// field, placed in world space (the angles below are world orientations: a coin whose thickness runs
// along its local z lies flat at (90, 0, 0)), then labelled with their coin id, reward id and size.
// A piece that carries a reward is counted on the board only once it exists, so a missing template
// never reserves a reward that nothing on the board can pay.
#include "board/CoinSpawner.h"

#include <algorithm>
#include <string>

#include "board/CoinEffect.h"
#include "board/NormalResCtrl.h"
#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "menus/ActivityCoinBtn.h"
#include "menus/MainMenu.h"
#include "platform/widgets/Button.h"
#include "platform/clock/Random.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"
#include "ui/AudioManager.h"

namespace {

constexpr const char* kPlayFieldTag = "CoinsPlayField";
constexpr int kKeyCoinOffset = 68;  // key of level k is catalogue id k + 68
// The ids follow from the offset above: key level 1 gives 69 and level 5 gives 73, so the offset
// and this range must change together.
constexpr int kFirstKeyCoin = 69;
constexpr int kLastKeyCoin = 73;
constexpr int kSuperShakeCoin = 34;
constexpr int kEggCoin = 40;
constexpr int kMoleCoin = 74;
// Only a label value, kept apart from the sizes that borrow a template's scale; pieces marked with
// it are scaled by MaxSize.
constexpr int kMaxSizeCode = 10;
// An index counted from 0, so this is the second entry of dropPointList.
constexpr int kKeyDropPoint = 1;
const Vector3 kKeyEuler{-180.0f, 0.0f, 90.0f};
const Vector3 kBatchEuler{90.0f, 0.0f, 0.0f};

bool IsKeyCoin(int coinID) {
    return coinID >= kFirstKeyCoin && coinID <= kLastKeyCoin;
}

// Fruit 1-24 are catalogue ids 10-33, fruit 25-36 ids 42-53.
int FruitCoinID(int fruitID) {
    // Fruit 24 gives 33 and fruit 25 gives 42; the jump leaves out ids 34 to 41, where other
    // pieces such as the super shake (34) and the egg (40) sit.
    return fruitID < 25 ? fruitID + 9 : fruitID + 17;
}

}  // namespace

void CoinSpawner::Read(const ComponentData& data) {
    spawnRandomLocations = data.GetBool("spawnRandomLocations", spawnRandomLocations);
    offsetWidth = data.GetFloat("offsetWidth", offsetWidth);
    dropPointList = data.GetObjectRefs("dropPointList");
    delayTime = data.GetFloat("delayTime", delayTime);
    coinPlayField = data.GetObjectRef("coinPlayField");
}

void CoinSpawner::Awake() {
    // The tag search is only a fallback, so a play field set in the scene wins over a tagged one.
    if (!coinPlayField) coinPlayField = GameObject::FindWithTag(kPlayFieldTag);
}

void CoinSpawner::Start() {
    // Three points are needed because item batches pick among indexes 0 to 2. Too few is not
    // fatal, since DropPoint falls back for each missing index.
    if (dropPointList.size() < 3)
        Debug::LogWarning("CoinSpawner '" + name() + "': dropPointList needs 3 points, has " +
                          std::to_string(dropPointList.size()) + "; the spawner's own position stands in");
}

// ---- Placement --------------------------------------------------------------------------------------

Vector3 CoinSpawner::DropLinePoint() const {
    const Vector3 origin = transform()->position();
    // The z scale is the full length of the line: at z 10 with scale 4, pieces land between 8 and
    // 12.
    const float halfLength = transform()->lossyScale().z * 0.5f;
    return {origin.x, origin.y, Random::Range(origin.z - halfLength, origin.z + halfLength)};
}

Vector3 CoinSpawner::TapDropPosition(Vector3 tapPosition) const {
    if (spawnRandomLocations) return DropLinePoint();
    const Vector3 origin = transform()->position();
    // Only x is held to the band; z follows the tap as it is. With the spawner at x 5 and
    // offsetWidth 2, a tap at 9 drops at 5, one at 1 drops at 3 and one at 4 stays at 4.
    const float x = std::max(origin.x - offsetWidth, std::min(tapPosition.x, origin.x));
    return {x, origin.y, tapPosition.z};
}

Vector3 CoinSpawner::DropPoint(int index) const {
    // An index outside the list and an entry whose object is gone are treated alike: both end at
    // the spawner's own position, so callers need no check of their own.
    if (index >= 0 && index < static_cast<int>(dropPointList.size()) && dropPointList[index])
        return dropPointList[index]->transform()->position();
    return transform()->position();
}

Quaternion CoinSpawner::RandomTilt() {
    // Whole degrees with the upper bound left out: 40 to 129 about x, to either side of the flat
    // 90, and 0 to 359 about y.
    const int a = Random::Range(40, 130);
    const int b = Random::Range(0, 360);
    return Quaternion::Euler(static_cast<float>(a), static_cast<float>(b), 9.0f);
}

// ---- Pieces -----------------------------------------------------------------------------------------

GameObject* CoinSpawner::CreatePiece(int coinID) const {
    if (!NormalResCtrl::sInstance) {
        Debug::LogError("CoinSpawner: no piece templates on this board; coin id " + std::to_string(coinID) +
                        " not dropped");
        // Callers must test for nullptr before they count, place or label the piece.
        return nullptr;
    }
    Transform* parent = coinPlayField ? coinPlayField->transform() : nullptr;
    return NormalResCtrl::sInstance->CreatePiece(coinID, parent);
}

int CoinSpawner::AddOnTheCourt(int coinID) {
    CoinCtrl* wallet = CoinCtrl::sInstance;
    // A piece unknown to the wallet still drops, but it is not counted and its label gets reward
    // 0.
    if (!wallet || !wallet->FindCoinType(coinID)) return 0;
    wallet->AddCoinOnTheCourt(coinID);
    const int rewardID = wallet->CreateRewardID(coinID);
    // Most pieces carry no reward (-1); only a real one reserves its pool.
    if (rewardID > 0) wallet->AddRewardIDOnTheCourt(rewardID);
    return rewardID;
}

void CoinSpawner::Label(GameObject* piece, int coinID, int rewardID, int coinSize) {
    if (CoinEffect* effect = piece->GetComponent<CoinEffect>())
        effect->UpdateCoinID(coinID, rewardID, coinSize);
}

void CoinSpawner::ShowGlow(GameObject* piece) {
    if (CoinEffect* effect = piece->GetComponent<CoinEffect>(); effect && effect->effectObj)
        effect->effectObj->SetActive(true);
}

void CoinSpawner::SpawnCoin(Vector3 position) {
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) return;
    const Vector3 dropAt = TapDropPosition(position);
    // A waiting key takes the place of the tap's coin: no click coin is drawn, and the key ignores
    // the tap position.
    if (wallet->GetActivityCoinType() == 1 && CoinCtrl::IsUnlockActivity(3)) {
        DropKeyPiece();
        return;
    }
    const int coinID = wallet->CreateClickCoin();
    GameObject* piece = CreatePiece(coinID);
    if (!piece) return;
    const int rewardID = AddOnTheCourt(coinID);
    piece->transform()->SetPositionAndRotation(dropAt, RandomTilt());
    Label(piece, coinID, rewardID, 0);
}

void CoinSpawner::DropKeyPiece() {
    // Used without a null check, so call this only after the wallet has been checked, as SpawnCoin
    // does.
    CoinCtrl* wallet = CoinCtrl::sInstance;
    // The level has to be read before the next line clears it; the report and the piece id below
    // both use this copy.
    const int keyLevel = wallet->GetRandomKeyType();
    wallet->ClearRandomKeyType();
    GameMain::Upload103("push_key_get", std::to_string(keyLevel), "", "1");
    const int coinID = keyLevel + kKeyCoinOffset;
    if (GameObject* piece = CreatePiece(coinID)) {
        piece->transform()->SetPositionAndRotation(DropPoint(kKeyDropPoint), Quaternion::Euler(kKeyEuler));
        // Keys skip AddOnTheCourt, so they are neither counted on the board nor given a reward.
        Label(piece, coinID, 0, 0);
        ShowGlow(piece);
    }
    wallet->ClearGameActivityCoinAmount(1);
}

void CoinSpawner::PopCashCoin() {
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) return;
    const int coinID = wallet->CreateDropCash();
    // The pending cash is taken off before the drop, so it goes down even if the piece cannot be
    // built.
    wallet->RemoveLHJPopCashAmount();
    PopRamdomObj(coinID, CoinCtrl::GetDropCashSize());
}

void CoinSpawner::PopCoinCoin() {
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) return;
    const int coinID = wallet->CreateDropCoin();
    wallet->RemoveLHJPopCoinAmount();
    PopRamdomObj(coinID, 0);
}

void CoinSpawner::PopRamdomObj(int iconID, int size) {
    GameObject* piece = CreatePiece(iconID);
    if (!piece) return;
    const int rewardID = AddOnTheCourt(iconID);
    piece->transform()->SetPositionAndRotation(DropLinePoint(), RandomTilt());
    // Sizes 1-3 borrow the scale of catalogue pieces 1-3.
    if (size > 0 && NormalResCtrl::sInstance)
        piece->transform()->SetLocalScale(NormalResCtrl::sInstance->TemplateScale(size));
    // The label gets the size code itself, not the scale; size 0 leaves the template's scale
    // alone.
    Label(piece, iconID, rewardID, size);
}

void CoinSpawner::PopBigCoin() {
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) return;
    const int coinID = wallet->GetShakeItemID();
    // An id of 0 or less drops nothing.
    if (coinID > 0) PopRamdomObjMaxSize(coinID);
}

void CoinSpawner::PopRamdomObjMaxSize(int iconID) {
    GameObject* piece = CreatePiece(iconID);
    if (!piece) return;
    const int rewardID = AddOnTheCourt(iconID);
    piece->transform()->SetPosition(DropLinePoint());
    // Sets the scale outright instead of multiplying the template's, so every piece dropped here
    // ends up at the same local scale. The template's rotation is kept, with no random tilt.
    piece->transform()->SetLocalScale(MaxSize);
    Label(piece, iconID, rewardID, kMaxSizeCode);
}

void CoinSpawner::DropPlainPiece(int coinID) {
    GameObject* piece = CreatePiece(coinID);
    if (!piece) return;
    piece->transform()->SetPosition(DropLinePoint());
    Label(piece, coinID, 0, 0);
    // Reached only when the piece exists, so a failed build stays silent.
    AudioManager::PlaySoundStatic("fruit_drop");
}

void CoinSpawner::PopFruit(int fruitID) {
    DropPlainPiece(FruitCoinID(fruitID));
}

void CoinSpawner::PopSuperShake() {
    DropPlainPiece(kSuperShakeCoin);
}

// ---- Item batches -----------------------------------------------------------------------------------

void CoinSpawner::PopItemCoin(int iconID, int amount) {
    // Zero and negative amounts neither open a batch nor reduce one.
    if (amount <= 0) return;
    hasAddPopDict = true;
    // Amounts of the same id are merged in place: adding id 5 twice, id 7 once and id 5 three
    // times gives 5 × 5, then 7 × 1.
    auto entry = std::find_if(addPopDict.begin(), addPopDict.end(),
                              [iconID](const std::pair<int, int>& e) { return e.first == iconID; });
    if (entry == addPopDict.end())
        addPopDict.emplace_back(iconID, amount);
    else
        entry->second += amount;
}

void CoinSpawner::PopKey(int keyLevel, int amount) {
    // The keys only join the open batch; nothing falls until StartPopItem is called.
    PopItemCoin(keyLevel + kKeyCoinOffset, amount);
}

void CoinSpawner::StartPopItem() {
    // Closes the open batch and queues it, so later PopItemCoin calls start a new one.
    if (hasAddPopDict) {
        itemPopDictList.push_back(std::move(addPopDict));
        addPopDict.clear();
        hasAddPopDict = false;
    }
    // One routine serves the whole queue. If it is already running, its loop reaches the new batch
    // by itself; a second one would drop the front batch twice.
    if (itemPopDictList.empty() || popItemTimer.IsRunning()) return;
    isPoping = false;
    popItemTimer = StartRoutine(IPopItemTimer());
}

// The first half of a batch falls at one drop point and the rest at another, so a big batch does not
// pile up in one place; nothing falls into a running clear-all.
Routine CoinSpawner::IPopItemTimer() {
    while (!itemPopDictList.empty()) {
        // A copy, because StartPopItem can append to the list while this routine waits, and
        // growing the vector would leave a reference dangling.
        const Batch batch = itemPopDictList.front();
        isPoping = true;
        int total = 0;
        for (const auto& [coinID, count] : batch)
            total += count;
        const int half = total / 2;
        const int left = Random::Range(0, 3);
        // Adding 1 or 2 modulo 3 can never return to the same point: from left 2 it gives 0 or 1.
        const int right = (left + Random::Range(1, 3)) % 3;
        int dropped = 0;
        for (const auto& [coinID, count] : batch) {
            for (int i = 0; i < count; ++i) {
                // Checked again before every piece, so a clear-all that starts midway pauses the
                // batch, and the remaining pieces fall afterwards.
                while (CoinCtrl::sInstance && CoinCtrl::sInstance->IsClearingCourt())
                    co_await WaitSeconds{1.0f};
                if (GameObject* piece = CreatePiece(coinID)) {
                    const bool key = IsKeyCoin(coinID);
                    piece->transform()->SetPositionAndRotation(
                        DropPoint(dropped <= half ? left : right),
                        Quaternion::Euler(key ? kKeyEuler : kBatchEuler));
                    if (key) ShowGlow(piece);
                    Label(piece, coinID, 0, 0);
                }
                // Counts pieces that could not be built too, because the split is worked out from
                // the batch total.
                ++dropped;
                // The wait also follows the last piece, which spaces this batch from the next.
                co_await WaitSeconds{delayTime};
            }
        }
        // The batch stays at the front until its last piece has fallen. New batches are added at
        // the back, so the front is still this one.
        itemPopDictList.erase(itemPopDictList.begin());
        // With another batch queued, the loop sets this again without waiting in between, so other
        // code sees it drop only once the queue is empty.
        isPoping = false;
    }
}

// ---- Activity piece ---------------------------------------------------------------------------------

// The activity button keeps which piece is next; after the drop it moves on to the other piece and
// its fill starts again.
void CoinSpawner::ThrowSpecialCoin() {
    // Must be read before RefreshNextCoinID below moves on to the other piece. Any value other
    // than the mole piece drops the egg.
    const int coinID = ActivityCoinBtn::GetCurCoinID() == ActivityCoinBtn::kMolePiece ? kMoleCoin : kEggCoin;
    if (coinID == kMoleCoin) GameMain::Upload103("push_mole_get", "", "", "");
    if (GameObject* piece = CreatePiece(coinID)) {
        piece->transform()->SetPositionAndRotation(DropPoint(kKeyDropPoint), RandomTilt());
        Label(piece, coinID, 0, 0);
    }
    ActivityCoinBtn::RefreshNextCoinID();
    if (MainMenu* hud = MainMenu::sInstance) {
        if (Button* button = hud->activityCoinBtn.Get()) {
            if (ActivityCoinBtn* activity = button->gameObject()->GetComponent<ActivityCoinBtn>()) activity->ResetCoin();
        }
    }
    // Cleared on every path, even when the piece or the button is missing, so the flag cannot stay
    // set after a throw.
    ActivityCoinBtn::isThrow = false;
}
