#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

class BoardSummary;

// One row a simulated minute of a headless run, for the balance simulator: the purse, the levels, slot
// spins, cash and points beside what their reward pools may still pay today, side games played and
// adverts watched, how many seconds of that minute the purse stood empty and the game day it was played
// on (the login day, which a player back from time away finds moved on). A file that already holds
// rows (a player's earlier session) is appended to, its minutes carrying on.
class RunTimeline {
public:
    static constexpr const char* kHeader =
        "minute,session,coins,exp_level,exp,board_level,slot_spins,cash,cash_left_today,points,"
        "points_left_today,side_games,adverts,dry_seconds,login_day";

    // Reads the run's reports (analytics.jsonl) from where they end now, like the summary does.
    RunTimeline(const std::filesystem::path& file, const std::filesystem::path& reportFile);

    bool ok() const { return mOut.good(); }
    // After every frame, with the run's simulated seconds; the board's summary gives the slot spins so
    // far when a minute's row is due.
    void AfterFrame(double simulatedSeconds, const BoardSummary& board);

private:
    void WriteRow(int slotSpins);
    void ReadNewReports();

    std::ofstream mOut;
    std::filesystem::path mReportFile;
    std::uintmax_t mReportsRead = 0;
    int mFirstMinute = 0;  // minutes of earlier sessions in the file
    int mSession = 1;
    int mSpinsBefore = 0;  // slot spins of earlier sessions
    int mMinutesWritten = 0;
    double mLastSeconds = 0.0;
    double mDrySeconds = 0.0;
    int mSideGames = 0;
    int mAdverts = 0;
};
