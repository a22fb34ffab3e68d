#pragma once

#include <vector>

// The results of the lucky-draw slot game: what a face pays (cash or coins) and which reward ids are
// drawn as it, and the symbols the three reels stop on for a reward id (three of a kind for the five
// big faces, a pair, or three different symbols).
struct CLHJItem {
    static constexpr int kCashType = 1;
    // A reward id found in no face is shown as this one: three different symbols.
    static constexpr int kNoMatchFace = 7;
    static constexpr int kTripleFaces = 5;
    static constexpr int kPairFace = 5;
    static constexpr int kReels = 3;
    // Result symbols are SlotType 0..4.
    static constexpr int kResultSymbols = 5;

    int id = 0;
    int type = 0;
    float value = 0.0f;
    std::vector<int> rewardIDList;

    static const std::vector<CLHJItem>& LHJItemList();
    static int GetRewardFaceID(int rewardID);
    // The three symbols the reels stop on.
    static std::vector<int> GetRewardIconList(int rewardID);
    static std::vector<int> GetRandomList();
};

// The symbol kinds of the slot game's reels.
enum class SlotType { SEVEN = 0, HOE, RING, DIAMOND, LEMON, MELON, STRAWBERRY, CHERRY };
