#pragma once

#include <vector>

// The faces of the prize wheel: what a face shows (cash or coins and the amount) and which lucky-draw
// reward ids are drawn as that face. A face's position in ZZPItemList is its face index.
struct CZZPItem {
    static constexpr int kCashType = 1;
    static constexpr int kFaceCount = 8;
    static constexpr int kSegments = 20;

    int id = 0;
    int type = 0;
    float value = 0.0f;
    std::vector<int> rewardIDList;

    static const std::vector<CZZPItem>& ZZPItemList();
    // Twenty faces: each face twice and four more drawn at random, shuffled.
    static std::vector<int> GetRandomList();
    // The first face whose ids hold rewardID; the last face (the smallest prize) for any other id.
    static int GetRewardFaceID(int rewardID);
};
