/*
 * Turns a headless run into CSV rows, one as each simulated minute completes. AfterFrame gathers
 * the time with an empty purse on each call and, when a minute is full, has the new reports
 * counted and a row written from the live game state. Totals carry on from the last row already in
 * the file, so several sessions form one table. The column constants, kHeader and the format in
 * WriteRow describe the same layout and must change together.
 */
#include "app/RunTimeline.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/BoardSummary.h"
#include "core/DataMgr.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "money/LocalZorbit.h"

namespace {

// The reports that open one round of a side game, a lucky-draw game or a prize spin.
constexpr std::array<std::string_view, 9> kSideGamePlays = {
    "push_chest_open", "push_mole_play", "push_egg_play", "ggk_play", "ggk_video",
    "zzp_play",        "zzp_video",      "lhj_play",      "lhj_video"};

// The fields of the last row a file already holds, by column; empty for a new or empty file.
std::vector<double> LastRowOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<double> last;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] < '0' || line[0] > '9') continue;  // the header
        std::vector<double> fields;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(std::atof(cell.c_str()));
        last = std::move(fields);
    }
    return last;
}

// Columns of the counts that carry on from one session to the next.
constexpr int kMinuteColumn = 0, kSessionColumn = 1, kSpinsColumn = 6, kSideGamesColumn = 11,
              kAdvertsColumn = 12;

}  // namespace

RunTimeline::RunTimeline(const std::filesystem::path& file, const std::filesystem::path& reportFile)
    : mReportFile(reportFile) {
    const std::vector<double> last = LastRowOf(file);
    // A row counts as usable only if it reaches the adverts column, which takes at least 13
    // fields. Otherwise all counts start at zero and a header is written.
    const bool carryOn = last.size() > kAdvertsColumn;
    if (carryOn) {
        mFirstMinute = static_cast<int>(last[kMinuteColumn]);
        // If the last row starts with "30,1", this is session 2 and its first row will be minute
        // 31.
        mSession = static_cast<int>(last[kSessionColumn]) + 1;
        mSpinsBefore = static_cast<int>(last[kSpinsColumn]);
        mSideGames = static_cast<int>(last[kSideGamesColumn]);
        mAdverts = static_cast<int>(last[kAdvertsColumn]);
    }
    std::error_code ec;
    mReportsRead = std::filesystem::file_size(reportFile, ec);
    // On failure file_size returns the largest possible value, not zero. A report file that does
    // not exist yet has to be read from its first byte.
    if (ec) mReportsRead = 0;
    mOut.open(file, std::ios::app);
    if (!carryOn) mOut << kHeader << '\n';
}

void RunTimeline::AfterFrame(double simulatedSeconds, const BoardSummary& board) {
    const CoinCtrl* economy = CoinCtrl::sInstance;
    // The whole step since the previous frame counts as dry when the purse is empty at its end.
    // mLastSeconds moves on every frame, so time with coins is never added later.
    if (economy && economy->curCoinAmount <= 0) mDrySeconds += simulatedSeconds - mLastSeconds;
    mLastSeconds = simulatedSeconds;
    // With two rows written, the third is due at 180 seconds; the tolerance keeps rounding from
    // delaying it by a frame.
    if (simulatedSeconds + 1e-9 < (mMinutesWritten + 1) * 60.0) return;
    ReadNewReports();
    WriteRow(board.slotSpins());
    ++mMinutesWritten;
    mDrySeconds = 0.0;
}

void RunTimeline::ReadNewReports() {
    // Opened in binary mode so that the characters counted per line match the byte offset used by
    // seekg.
    std::ifstream in(mReportFile, std::ios::binary);
    if (!in) return;
    in.seekg(static_cast<std::streamoff>(mReportsRead));
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof()) break;  // a line still being written is read next minute
        // The extra one is the newline that getline drops: a line of 120 characters moves the
        // offset by 121. It moves before parsing, so a malformed line is skipped once and not met
        // again.
        mReportsRead += line.size() + 1;
        const nlohmann::json report = nlohmann::json::parse(line, nullptr, false);
        if (!report.is_object()) continue;
        const std::string code = report.value("operationCode", "");
        for (std::string_view play : kSideGamePlays) {
            if (code == play) ++mSideGames;
        }
        // The advert network's "f000" is an advert on screen.
        if (report.value("protocol", 0) == 105 && code == "f000") ++mAdverts;
    }
}

void RunTimeline::WriteRow(int slotSpins) {
    const CoinCtrl* economy = CoinCtrl::sInstance;
    const LocalZorbit* ledger = LocalZorbit::Instance();
    double cashLeft = 0.0;
    long long pointsLeft = 0;
    for (const CRewardPool& pool : DataMgr::s_RewardPoolList) {
        // A negative remainder counts as zero, so one overdrawn pool cannot reduce what the others
        // may still pay.
        const int left = std::max(0, pool.GetTodayUseAmount());
        if (pool.IsMoney()) {
            cashLeft += left * static_cast<double>(pool.m_Value);
        } else {
            pointsLeft += static_cast<long long>(left * static_cast<double>(pool.m_Value));
        }
    }
    char row[512];
    // mMinutesWritten is raised only after this call, hence the one added here. Spins need the
    // earlier sessions' total added, whereas mSideGames and mAdverts already started from theirs.
    // Without an economy or ledger instance their columns hold zeros.
    std::snprintf(row, sizeof row, "%d,%d,%d,%d,%d,%d,%d,%.2f,%.2f,%d,%lld,%d,%d,%.1f,%d\n",
                  mFirstMinute + mMinutesWritten + 1, mSession, economy ? economy->curCoinAmount : 0,
                  economy ? economy->newLevel : 0, economy ? economy->curExp : 0,
                  economy ? economy->userLevel : 0, mSpinsBefore + slotSpins, ledger ? ledger->GetCash() : 0.0, cashLeft,
                  ledger ? ledger->GetCoin() : 0, pointsLeft, mSideGames, mAdverts, mDrySeconds,
                  PropCtrl::s_LoginDays);
    mOut << row;
    // Flushed row by row, so the minutes already finished are in the file even if the process ends
    // abruptly.
    mOut.flush();
}
