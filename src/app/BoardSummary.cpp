#include "app/BoardSummary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/CoinEffect.h"
#include "board/CoinManager.h"
#include "economy/CoinCtrl.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void BoardSummary::AfterFrame() {
    CoinManager* board = CoinManager::sInstance;
    CoinCtrl* economy = CoinCtrl::sInstance;
    GameObject* field = board ? board->coinPlayField.Get() : nullptr;
    if (!field || !economy) return;
    // A scene is built at the end of a frame and starts in the next: the board counts from then.
    if (board->instanceId() != mBoardId) {
        mBoardId = board->instanceId();
        return;
    }

    mCoinCount.assign(economy->useCoinAmount.size(), 0);
    mRewardCount.assign(economy->useRewardAmount.size(), 0);
    int live = 0;
    for (const Transform* child : field->transform()->children()) {
        const GameObject* piece = child->gameObject();
        const CoinEffect* coin = piece->GetComponent<CoinEffect>();
        if (!coin || coin->IsDied()) continue;
        ++live;
        if (coin->coinID >= 1 && coin->coinID <= static_cast<int>(mCoinCount.size()))
            ++mCoinCount[coin->coinID - 1];
        if (coin->rewardID >= 1 && coin->rewardID <= static_cast<int>(mRewardCount.size()))
            ++mRewardCount[coin->rewardID - 1];

        const Vector3 centre = child->position();
        if (std::fabs(centre.x) <= kTableHalfDepth - kEdgeMargin &&
            std::fabs(centre.z) <= kTableHalfWidth - kEdgeMargin && centre.y < kTableTop - kSinkTolerance) {
            const int id = piece->instanceId();
            const auto before = mBelowFrames.find(id);
            const int frames = (before == mBelowFrames.end() ? 0 : before->second) + 1;
            mBelowNext[id] = frames;
            mDipped.insert(id);
            if (frames >= kStuckFrames && mSunk.insert(id).second) {
                Debug::LogWarning("piece '" + piece->name() + "' (coin id " + std::to_string(coin->coinID) +
                                  ") sank into the table at (" + std::to_string(centre.x) + ", " +
                                  std::to_string(centre.y) + ", " + std::to_string(centre.z) + ")");
            }
        }
    }
    mBelowFrames.swap(mBelowNext);
    mBelowNext.clear();
    mPiecesOnBoard = live;
    mLastAgreed = mCoinCount == economy->useCoinAmount && mRewardCount == economy->useRewardAmount;
    if (!mLastAgreed && mMismatchFrames++ == 0) ReportFirstMismatch(*economy);
}

void BoardSummary::ReportFirstMismatch(const CoinCtrl& economy) const {
    std::string differences;
    const auto compare = [&](const char* what, const std::vector<int>& counted,
                             const std::vector<int>& seen) {
        for (std::size_t i = 0; i < counted.size() && i < seen.size(); ++i) {
            if (counted[i] == seen[i]) continue;
            differences += std::string(differences.empty() ? "" : "; ") + what + " " + std::to_string(i + 1) +
                           " counted " + std::to_string(counted[i]) + ", on the board " +
                           std::to_string(seen[i]);
        }
    };
    compare("coin id", economy.useCoinAmount, mCoinCount);
    compare("reward id", economy.useRewardAmount, mRewardCount);
    Debug::LogWarning("court counters disagree with the board at frame " +
                      std::to_string(Time::frameCount()) + ": " + differences);
}

void BoardSummary::Write(nlohmann::ordered_json& summary, int taps) const {
    summary["taps"] = taps;
    const CoinCtrl* economy = CoinCtrl::sInstance;
    const CoinManager* board = CoinManager::sInstance;
    summary["coins"] = economy ? economy->curCoinAmount : 0;
    summary["pieces_on_board"] = mPiecesOnBoard;
    summary["pieces_won"] = board ? board->piecesWon : 0;
    summary["pieces_lost"] = board ? board->piecesLost : 0;
    summary["slot_chances"] = economy ? economy->lhjCanPlayCount : 0;
    summary["board_level"] = economy ? economy->userLevel : 0;
    summary["exp_level"] = economy ? economy->newLevel : 0;
    summary["below_table"] = belowTable();
    summary["table_dips"] = tableDips();
    summary["table_rescues"] = board ? board->piecesRescued : 0;
    summary["court_mismatch"] = mMismatchFrames;
}
