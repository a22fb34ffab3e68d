/*
 * Gathers a run's figures by polling the game after frames and writes them out as JSON. The HUD,
 * slot machine and board can be replaced during a run and their counters then start over, so each
 * is followed by instance id: when the id changes, the last reading is added to a total for the
 * gone ones. AfterFrame also compares the pieces on the table with the economy's counters and
 * looks for pieces that sink or hang. The report file is read only when Write asks, from the
 * offset WatchReports noted.
 */
#include "app/BoardSummary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <system_error>

#include "board/CoinEffect.h"
#include "board/CoinManager.h"
#include "board/NewSlotMachine.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

// What the run's reports say: free-coin grants of the HUD's timer and adverts shown.
struct ReportCounts {
    int freeCoins = 0;
    int adsShown = 0;
    int purchases = 0;
    int coinOffers = 0;
    int redeemOpens = 0;
};

// Counts from byte offset `from` onwards, so reports already in the file when watching began are
// left out. An empty path or a file that cannot be opened gives all zeros.
ReportCounts CountReports(const std::filesystem::path& file, std::uintmax_t from) {
    ReportCounts counts;
    if (file.empty()) return counts;
    std::ifstream in(file, std::ios::binary);
    if (!in) return counts;
    in.seekg(static_cast<std::streamoff>(from));
    for (std::string line; std::getline(in, line);) {
        // One report a line. With exceptions turned off, a broken or half-written line parses to a
        // discarded value, which is no object and is skipped.
        const nlohmann::json report = nlohmann::json::parse(line, nullptr, false);
        if (!report.is_object()) continue;
        const std::string code = report.value("operationCode", "");
        const std::string object = report.value("statisticsObject", "");
        // The timer pays one coin a grant; the advert network's "f000" is an advert on screen.
        if (code == "push_coins_get" && object == "1") ++counts.freeCoins;
        if (report.value("protocol", 0) == 105 && code == "f000") ++counts.adsShown;
        counts.purchases += code == "push_shop_buy" ? 1 : 0;
        counts.coinOffers += code == "push_nickels_get" ? 1 : 0;
        counts.redeemOpens += code == "push_cashout_open" ? 1 : 0;
    }
    return counts;
}

}  // namespace

// Has to be called before the run's first report, because whatever the file holds at this moment
// is taken as old.
void BoardSummary::WatchReports(const std::filesystem::path& reportFile) {
    mReportFile = reportFile;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(reportFile, error);
    // A file that does not exist yet gives an error, and then everything later written to it
    // counts.
    mReportsFrom = error ? 0 : size;
}

void BoardSummary::WatchEconomy(const CoinCtrl& economy) {
    // The first sight of the economy sets the baselines for the waiting chances, the level and the
    // lowest purse.
    if (!mEconomySeen) {
        mEconomySeen = true;
        mWaitingAtStart = economy.lhjCanPlayCount;
        mLevelAtStart = economy.newLevel;
        mMinCoins = economy.curCoinAmount;
    }
    mMinCoins = std::min(mMinCoins, economy.curCoinAmount);

    // The HUD's gate spends a waiting chance on each spin it starts; a new HUD counts from zero.
    const MainMenu* hud = MainMenu::sInstance;
    const int hudId = hud ? hud->instanceId() : 0;
    if (hudId != mHudId) {
        // The gone HUD can no longer be asked, so its last reading is kept. With no HUD at all the
        // id is 0, which also closes the old one's count.
        mGateSpinsOfGoneHuds += mGateSpinsOfHud;
        mGateSpinsOfHud = 0;
        mHudId = hudId;
    }
    if (hud) mGateSpinsOfHud = hud->lhjSpinsStarted();
    // Won is what still waits beyond the start plus what was spent. With 2 waiting at the start, 3
    // now, 4 spins on gone HUDs and 1 on this one, that is 3 - 2 + 4 + 1 = 6. It is worked out
    // anew each time, not added up.
    mChancesWon = economy.lhjCanPlayCount - mWaitingAtStart + mGateSpinsOfGoneHuds + mGateSpinsOfHud;
}

void BoardSummary::WatchMachine() {
    const NewSlotMachine* machine = NewSlotMachine::instance;
    const int id = machine ? machine->instanceId() : 0;
    if (id != mMachineId) {
        // Must run before the map is overwritten below, or the old machine's spins would be lost.
        for (const auto& [result, spins] : mSpinsOfMachine)
            mSpinsOfGoneMachines[result] += spins;
        mSpinsOfMachine.clear();
        mMachineId = id;
    }
    // Replaced, not added: the machine's map is already a running total.
    if (machine) mSpinsOfMachine = machine->spinsByResult();
}

BoardSummary::PieceCounts BoardSummary::CountsOf(const CoinManager& board) {
    return {board.piecesWon, board.piecesLost, board.piecesRescued};
}

void BoardSummary::WatchBoard() {
    const CoinManager* board = CoinManager::sInstance;
    const int id = board ? board->instanceId() : 0;
    if (id != mCountingBoardId) {
        // Same order as for the machine: first bank the old board's last counts, then start from
        // zero for the new one.
        mPiecesOfGoneBoards += mPiecesOfBoard;
        mPiecesOfBoard = {};
        mCountingBoardId = id;
    }
    if (board) mPiecesOfBoard = CountsOf(*board);
}

BoardSummary::PieceCounts BoardSummary::PiecesSoFar() const {
    PieceCounts total = mPiecesOfGoneBoards;
    // The board may have counted more since the last frame, or be a new one not seen yet.
    const CoinManager* board = CoinManager::sInstance;
    // The stored count is added only if its board is gone; otherwise the live count below already
    // includes it. With 10 from gone boards and 4 stored, the same board now at 5 gives 15, and a
    // new board at 1 gives 10 + 4 + 1 = 15.
    if (!board || board->instanceId() != mCountingBoardId) total += mPiecesOfBoard;
    if (board) total += CountsOf(*board);
    return total;
}

std::map<int, int> BoardSummary::spinsByResult() const {
    std::map<int, int> spins = mSpinsOfGoneMachines;
    for (const auto& [result, count] : mSpinsOfMachine)
        spins[result] += count;
    return spins;
}

void BoardSummary::AfterFrame() {
    CoinManager* board = CoinManager::sInstance;
    CoinCtrl* economy = CoinCtrl::sInstance;
    // These three run before the early returns, so the totals are kept up even in frames without a
    // play field.
    if (economy) WatchEconomy(*economy);
    WatchMachine();
    WatchBoard();
    GameObject* field = board ? board->coinPlayField.Get() : nullptr;
    if (!field || !economy) return;
    // A scene is built at the end of a frame and starts in the next: the board counts from then.
    if (board->instanceId() != mBoardId) {
        mBoardId = board->instanceId();
        return;
    }

    // Sized like the economy's lists, because the comparison at the end of the frame checks length
    // as well as contents.
    mCoinCount.assign(economy->useCoinAmount.size(), 0);
    mRewardCount.assign(economy->useRewardAmount.size(), 0);
    int live = 0;
    for (const Transform* child : field->transform()->children()) {
        const GameObject* piece = child->gameObject();
        const CoinEffect* coin = piece->GetComponent<CoinEffect>();
        if (!coin || coin->IsDied()) continue;
        ++live;
        // Ids count from 1, so id 1 goes to slot 0. A piece whose id is out of range is still one
        // of the live pieces but enters no list.
        if (coin->coinID >= 1 && coin->coinID <= static_cast<int>(mCoinCount.size()))
            ++mCoinCount[coin->coinID - 1];
        if (coin->rewardID >= 1 && coin->rewardID <= static_cast<int>(mRewardCount.size()))
            ++mRewardCount[coin->rewardID - 1];

        WatchEdge(*child, coin->coinID);
        const Vector3 centre = child->position();
        // Only a centre well inside the table's outline and clearly under its top counts as below;
        // a piece dropping past an edge is outside the outline.
        if (std::fabs(centre.x) <= kTableHalfDepth - kEdgeMargin &&
            std::fabs(centre.z) <= kTableHalfWidth - kEdgeMargin && centre.y < kTableTop - kSinkTolerance) {
            const int id = piece->instanceId();
            const auto before = mBelowFrames.find(id);
            // Counts frames in a row: only pieces below the top now enter mBelowNext, so one that
            // comes back up starts again at 1.
            const int frames = (before == mBelowFrames.end() ? 0 : before->second) + 1;
            mBelowNext[id] = frames;
            mDipped.insert(id);
            // A single frame below makes a dip; kStuckFrames in a row make it sunk. The insert
            // succeeds once for an id, so each piece is logged once.
            if (frames >= kStuckFrames && mSunk.insert(id).second) {
                Debug::LogWarning("piece '" + piece->name() + "' (coin id " + std::to_string(coin->coinID) +
                                  ") sank into the table at (" + std::to_string(centre.x) + ", " +
                                  std::to_string(centre.y) + ", " + std::to_string(centre.z) + ")");
            }
        }
    }
    // The swap makes this frame's records the ones to compare with next time and forgets pieces
    // that were not recorded now. Clearing afterwards leaves the spare map empty for the next
    // frame.
    mBelowFrames.swap(mBelowNext);
    mBelowNext.clear();
    mPastEdge.swap(mPastEdgeNext);
    mPastEdgeNext.clear();
    mPiecesOnBoard = live;
    mLastAgreed = mCoinCount == economy->useCoinAmount && mRewardCount == economy->useRewardAmount;
    // The counter moves only in frames that disagree, so it holds their number, and the details
    // are logged just for the first.
    if (!mLastAgreed && mMismatchFrames++ == 0) ReportFirstMismatch(*economy);
}

void BoardSummary::WatchEdge(const Transform& piece, int coinId) {
    const Vector3 centre = piece.position();
    // A piece back over the table leaves here without being recorded, so its clock starts afresh
    // if it goes past the edge again.
    if (centre.x >= -kTableHalfDepth && centre.x <= kBackEdge && std::fabs(centre.z) <= kSideEdge) return;
    const int id = piece.gameObject()->instanceId();
    const double now = Time::timeAsDouble();
    const auto before = mPastEdge.find(id);
    // The first sighting past the edge fixes the time and the height; later drops are measured
    // from that height, not from the previous frame.
    PastEdge past = before == mPastEdge.end() ? PastEdge{now, centre.y, false} : before->second;
    // Dropping off the edge (or lying where it landed below it, in the collector) is no hanging.
    if (centre.y < past.y - kFallDrop) past.fell = true;
    // A piece lying on one inside the edge, or tipped on the edge itself under the weight of those on
    // its inner half, teeters there as it should; only one that nothing holds up hangs. One that fell
    // never hangs, so it needs no query of what it touches (the collector holds many such).
    const Rigidbody* body = past.fell ? nullptr : piece.gameObject()->GetComponent<Rigidbody>();
    const PhysicsWorld* world = PhysicsWorld::Current();
    // Any support restarts the clock, so kHangSeconds measures unbroken time with nothing
    // underneath.
    if (body && world && world->RestsOnSomething(*body)) past.since = now;
    mPastEdgeNext[id] = past;
    // The insert has to stand last: it marks the piece as hung, and it may run only once the piece
    // has neither fallen nor is still within the time allowed.
    if (past.fell || now - past.since <= kHangSeconds || !mHung.insert(id).second) return;
    Debug::LogWarning("piece '" + piece.gameObject()->name() + "' (coin id " + std::to_string(coinId) +
                      ") hangs in the air past the table's edge at (" + std::to_string(centre.x) + ", " +
                      std::to_string(centre.y) + ", " + std::to_string(centre.z) + ")" +
                      (body && body->IsSleeping() ? ", asleep" : ", awake"));
}

void BoardSummary::ReportFirstMismatch(const CoinCtrl& economy) const {
    std::string differences;
    const auto compare = [&](const char* what, const std::vector<int>& counted,
                             const std::vector<int>& seen) {
        // Stops at the shorter list. Slot 2 with 5 counted and 4 seen reads "coin id 3 counted 5,
        // on the board 4".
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
    summary["coins"] = economy ? economy->curCoinAmount : 0;
    summary["pieces_on_board"] = mPiecesOnBoard;
    // Taken through PiecesSoFar and not from the stored fields, so pieces counted since the last
    // AfterFrame are included.
    const PieceCounts pieces = PiecesSoFar();
    summary["pieces_won"] = pieces.won;
    summary["pieces_lost"] = pieces.lost;
    const std::map<int, int> spins = spinsByResult();
    int spinCount = 0;
    nlohmann::ordered_json results = nlohmann::ordered_json::object();
    for (const auto& [result, count] : spins) {
        spinCount += count;
        // JSON keys are strings, so the result number is converted; the entries keep the map's
        // ascending number order.
        results[std::to_string(result)] = count;
    }
    const auto jackpots = spins.find(CoinCtrl::LHJ_JACKPOT);
    summary["slot_chances"] = mChancesWon;
    summary["slot_spins"] = spinCount;
    summary["slot_waiting"] = economy ? economy->lhjCanPlayCount : 0;
    summary["slot_results"] = results;
    summary["jackpots"] = jackpots == spins.end() ? 0 : jackpots->second;
    summary["board_level"] = economy ? economy->userLevel : 0;
    summary["exp_level"] = economy ? economy->newLevel : 0;
    // Without a first sighting the level at the start is unknown, so the difference would mean
    // nothing and zero is written.
    summary["level_ups"] = economy && mEconomySeen ? economy->newLevel - mLevelAtStart : 0;
    summary["min_coins"] = mMinCoins;
    const ReportCounts reports = CountReports(mReportFile, mReportsFrom);
    summary["free_coins"] = reports.freeCoins;
    summary["ads_shown"] = reports.adsShown;
    summary["purchases"] = reports.purchases;
    summary["coin_offers"] = reports.coinOffers;
    summary["redeem_opens"] = reports.redeemOpens;
    summary["below_table"] = belowTable();
    summary["table_dips"] = tableDips();
    summary["hung_pieces"] = hungPieces();
    summary["table_rescues"] = pieces.rescued;
    summary["court_mismatch"] = mMismatchFrames;
}

// Sums over gone machines and the present one, building the merged map anew on each call.
int BoardSummary::slotSpins() const {
    int spins = 0;
    for (const auto& [result, count] : spinsByResult()) spins += count;
    return spins;
}
