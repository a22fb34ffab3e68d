/*
 * Turns the wallet's special-coin points into a fill level and runs one throw at a time. A press
 * sets isThrow and starts a short delay, after which Throw asks the board's spawner for the piece;
 * ResetCoin later clears the flag and redraws. While the flag is set, further presses start no
 * throw and UpdateUI leaves the animation alone.
 */
#include "menus/ActivityCoinBtn.h"

#include <algorithm>

#include "board/CoinManager.h"
#include "board/CoinSpawner.h"
#include "economy/CoinCtrl.h"
#include "menus/NewbieCtrl.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "sidegames/SideGameState.h"

bool ActivityCoinBtn::isThrow = false;

namespace {

constexpr const char* kCoinIDKey = "cur_activity_coin_ID";
constexpr const char* kFirstCoinKey = "first_active_coin";
constexpr const char* kTipsKey = "activity_btn_newbie_tips";

}  // namespace

void ActivityCoinBtn::Read(const ComponentData& data) {
    if (data.Has("coinSprList")) coinSprList = data.GetStrings("coinSprList");
    coinImage = data.GetRef<Image>("coinImage");
    progressImage = data.GetRef<Image>("progressImage");
    progressImage2 = data.GetRef<Image>("progressImage2");
    tipObjs = data.GetObjectRefs("tipObjs");
    ani = data.GetRef<AnimationPlayer>("ani");
}

void ActivityCoinBtn::Awake() {
    if (mWired) return;
    mWired = true;
    // The flag is static and outlives the scene, so a throw cut short by a scene change would
    // otherwise block later presses.
    isThrow = false;
    if (!ani) ani = Handle<AnimationPlayer>(gameObject()->GetComponent<AnimationPlayer>());
    if (Button* b = gameObject()->GetComponent<Button>()) b->onClick.AddListener([this] { OnClickSelf(); });
}

int ActivityCoinBtn::GetCurCoinID() {
    return SideGameState::ReadChecked(kCoinIDKey, kEggPiece, kEggPiece, kMolePiece);
}

bool ActivityCoinBtn::IsCanThrow() {
    const CoinCtrl* wallet = CoinCtrl::sInstance;
    return wallet && CoinCtrl::SpecialCoinThreshold() <= wallet->specialCoinN;
}

void ActivityCoinBtn::RefreshNextCoinID() {
    // Piece 1 stores 2; piece 2 gives 3, which is above kMolePiece and wraps back to 1.
    const int next = GetCurCoinID() + 1;
    PrefsStore::SetInt(kCoinIDKey, next > kMolePiece ? kEggPiece : next);
    if (CoinCtrl* wallet = CoinCtrl::sInstance) wallet->UseSpecialCoin();
}

void ActivityCoinBtn::UpdateUI() {
    const int coin = GetCurCoinID();
    if (Image* image = coinImage.Get(); image && coin <= static_cast<int>(coinSprList.size()))
        image->SetSprite(coinSprList[coin - 1]);
    const CoinCtrl* wallet = CoinCtrl::sInstance;
    // Both counts become floats first, since integer division would give 0 until full: 30 points
    // of 40 show 0.75, and 50 of 40 stop at 1.
    const float fill = wallet ? std::min(1.0f, static_cast<float>(wallet->specialCoinN) /
                                                   static_cast<float>(CoinCtrl::SpecialCoinThreshold()))
                              : 0.0f;
    if (Image* image = progressImage.Get()) image->fillAmount = fill;
    if (Image* image = progressImage2.Get()) image->fillAmount = fill;
    for (const Handle<GameObject>& tip : tipObjs)
        if (tip) tip->SetActive(fill >= 1.0f && PrefsStore::GetInt(kTipsKey, 0) == 0);
    if (AnimationPlayer* player = ani.Get(); player && !isThrow) {
        // The current state is compared first so that repeated refreshes don't restart the full
        // animation.
        if (fill >= 1.0f && player->currentState() != "nextCoinBtn_full") player->Play("nextCoinBtn_full");
        if (fill < 1.0f && player->currentState() == "nextCoinBtn_full") player->Play("Idle");
    }
}

void ActivityCoinBtn::OnClickSelf() {
    const CoinCtrl* wallet = CoinCtrl::sInstance;
    if (wallet && wallet->IsThrowSpecialCoin() && !isThrow) {
        PrefsStore::SetInt(kTipsKey, 1);
        // Set before the delay, so a second press while the throw waits is ignored.
        isThrow = true;
        if (AnimationPlayer* player = ani.Get()) player->Play("nextCoinBtn_throw in");
        Invoke([this] { Throw(); }, kThrowDelay);
    }
    NewbieCtrl::FinishStep(3);
}

void ActivityCoinBtn::Throw() {
    CoinManager* board = CoinManager::sInstance;
    CoinSpawner* spawner = board ? board->coinSpawner.Get() : nullptr;
    if (spawner) {
        spawner->ThrowSpecialCoin();
    } else {
        // Without a spawner no ResetCoin call will follow, so the flag is released here or the
        // button would stay blocked.
        isThrow = false;
    }
    PrefsStore::SetInt(kFirstCoinKey, 1);
}

void ActivityCoinBtn::ResetCoin() {
    // Cleared first because UpdateUI skips the animation while a throw is under way; the refresh
    // animation then replaces whatever state UpdateUI chose.
    isThrow = false;
    UpdateUI();
    if (AnimationPlayer* player = ani.Get()) player->Play("nextCoinBtn_refresh");
}
