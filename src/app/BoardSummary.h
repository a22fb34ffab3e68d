#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CoinCtrl;
class CoinManager;
class Transform;

// Watches the board after every frame of a run and adds what it saw to the run's summary line: the
// purse, pieces on the board, won and lost, slot chances and levels, pieces that sank into the table
// and stayed there (below_table) or dipped in for a moment (table_dips; each piece counted once in
// each), pieces left in the air past an edge of the table (hung_pieces), and frames on which the economy's court counters (pieces per catalogue id 1-9
// and per reward id) disagree with the live pieces under the play field. A piece counts until it is
// marked dead. It also tells the run's slot play (chances won, spins by result, chances still waiting),
// the levels gained, the lowest purse, and from the run's reports the free coins and adverts shown.
class BoardSummary {
public:
    // Table top and its x/z extent in the board's frame; a centre this far below the top is sunk.
    static constexpr float kTableTop = 0.0f;
    static constexpr float kTableHalfDepth = 1.6f;
    static constexpr float kTableHalfWidth = 1.5f;
    static constexpr float kSinkTolerance = 0.01f;
    // A piece tipping over an edge dips below the top with its centre a hair inside the rim; only
    // centres this far inside the edges count.
    static constexpr float kEdgeMargin = 0.03f;
    // A piece below the top this many frames in a row (a sixth of a second) is stuck in the table; a
    // shorter dip is a hard landing the solver pushes back out.
    static constexpr int kStuckFrames = 10;
    // Past the front edge (x below -kTableHalfDepth), the cabinet's back (x above kBackEdge) or the side
    // rails' outer faces (|z| above kSideEdge) nothing holds a piece up. One whose centre stays there
    // kHangSeconds of game time without dropping kFallDrop, touching nothing that holds it up all that
    // time, hangs in the air.
    static constexpr float kBackEdge = 2.0f;
    static constexpr float kSideEdge = 1.62f;
    static constexpr double kHangSeconds = 1.0;
    static constexpr float kFallDrop = 0.05f;

    // Checks the board as it stands after a frame; does nothing while no board scene is loaded.
    void AfterFrame();

    // The run's reports (one JSON object per line) are read from where the file ends now.
    void WatchReports(const std::filesystem::path& reportFile);

    // Adds the board keys; reads the economy and the board, so call it before they are taken down.
    void Write(nlohmann::ordered_json& summary, int taps) const;

    // Chances won since the first frame: the chances waiting now, less those waiting then, and those the
    // HUD's gate spent on spins.
    int chancesWon() const { return mChancesWon; }
    // Spins the board's machines took, by result id.
    std::map<int, int> spinsByResult() const;
    int slotSpins() const;
    int minCoins() const { return mMinCoins; }

    int belowTable() const { return static_cast<int>(mSunk.size()); }
    int tableDips() const { return static_cast<int>(mDipped.size()); }
    int hungPieces() const { return static_cast<int>(mHung.size()); }
    long long courtMismatchFrames() const { return mMismatchFrames; }
    int piecesOnBoard() const { return mPiecesOnBoard; }
    // Whether the last checked frame had its counters in agreement.
    bool lastFrameAgreed() const { return mLastAgreed; }

private:
    void ReportFirstMismatch(const CoinCtrl& economy) const;
    void WatchEconomy(const CoinCtrl& economy);
    void WatchMachine();
    void WatchBoard();
    void WatchEdge(const Transform& piece, int coinId);

    // A piece past an edge: since when (game seconds) and at what height it went past, and whether it
    // has dropped since.
    struct PastEdge {
        double since;
        float y;
        bool fell;
    };

    std::unordered_set<int> mSunk;
    std::unordered_set<int> mDipped;
    std::unordered_map<int, int> mBelowFrames;  // pieces below the top now: frames in a row
    std::unordered_map<int, int> mBelowNext;
    std::unordered_set<int> mHung;
    std::unordered_map<int, PastEdge> mPastEdge;
    std::unordered_map<int, PastEdge> mPastEdgeNext;
    std::vector<int> mCoinCount;
    std::vector<int> mRewardCount;
    long long mMismatchFrames = 0;
    int mBoardId = 0;
    int mPiecesOnBoard = 0;
    bool mLastAgreed = true;

    bool mEconomySeen = false;
    int mWaitingAtStart = 0;
    int mChancesWon = 0;
    int mGateSpinsOfGoneHuds = 0;
    int mGateSpinsOfHud = 0;  // as last seen on the current HUD
    int mHudId = 0;
    int mLevelAtStart = 0;
    int mMinCoins = 0;
    std::map<int, int> mSpinsOfGoneMachines;
    std::map<int, int> mSpinsOfMachine;  // as last seen on the current machine
    int mMachineId = 0;
    // Pieces won, lost and put back on the table, by boards already taken down (every scene change
    // builds a new board that counts from zero) and as last seen on the current one.
    struct PieceCounts {
        int won = 0;
        int lost = 0;
        int rescued = 0;
        PieceCounts& operator+=(const PieceCounts& other) {
            won += other.won;
            lost += other.lost;
            rescued += other.rescued;
            return *this;
        }
    };
    static PieceCounts CountsOf(const CoinManager& board);
    PieceCounts PiecesSoFar() const;
    PieceCounts mPiecesOfGoneBoards;
    PieceCounts mPiecesOfBoard;
    int mCountingBoardId = 0;
    std::filesystem::path mReportFile;
    std::uintmax_t mReportsFrom = 0;
};
