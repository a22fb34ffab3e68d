#pragma once

#include <array>
#include <vector>

// What a scratch card shows: the headline face of each card (a money or a coin amount, drawn when the
// deck is dealt), the card's icon, its reward class (how many of the theme's main icon the nine cells
// show) and the nine cells themselves.
class CThemeData {
public:
    // Face ids 0..5 index the money faces, 10..15 the coin faces; -1 shows the card's own coin value.
    static constexpr std::array<int, 6> kMoneyFaces{1000, 500, 200, 100, 50, 10};
    static constexpr std::array<int, 6> kCoinFaces{10000, 15000, 8000, 5000, 50000, 100000};
    static constexpr int kCells = 9;
    // The cell value of the prize cell.
    static constexpr int kPrizeCell = 0;

    static int CreateIconID(int rewardID);
    static int CreateFaceID(int rewardID);
    // 1 three main icons .. 4 none; 0 for an id that is not a scratch prize.
    static int GetRewardType(int rewardID);
    static int MainIconCount(int rewardType);
    // Nine cells, shuffled: one prize cell (0), the main icon as often as the reward class asks, and grey
    // icons of the theme (each at most twice) for the rest.
    static std::vector<int> CreateIconList(int rewardID, int themeID);
    static int GetFaceValue(int faceID);
};
