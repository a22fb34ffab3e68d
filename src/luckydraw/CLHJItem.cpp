/*
 * Maps a reward id to its row position in a fixed prize table, then turns that position into three
 * reel symbols. A separate routine deals a shuffled list of face indexes, in which each face
 * occurs at least twice.
 */
#include "luckydraw/CLHJItem.h"

#include <algorithm>

#include "luckydraw/LuckyDrawCtrl.h"
#include "luckydraw/LDRandom.h"

const std::vector<CLHJItem>& CLHJItem::LHJItemList() {
    static const std::vector<CLHJItem> items{
        {1, 1, 0.2f, {19}},          {2, 1, 0.05f, {20, 21}},   {3, 1, 0.01f, {22, 23, 24}},
        {4, 2, 10000.0f, {25}},      {5, 2, 5000.0f, {26}},     {6, 2, 2000.0f, {27, 29}},
        {7, 2, 1000.0f, {28, 30, 59}},
    };
    return items;
}

int CLHJItem::GetRewardFaceID(int rewardID) {
    const std::vector<CLHJItem>& items = LHJItemList();
    for (size_t face = 0; face < items.size(); ++face) {
        const std::vector<int>& ids = items[face].rewardIDList;
        if (std::find(ids.begin(), ids.end(), rewardID) != ids.end()) return static_cast<int>(face);
    }
    return kNoMatchFace;
}

std::vector<int> CLHJItem::GetRewardIconList(int rewardID) {
    const int face = GetRewardFaceID(rewardID);
    // The five top rows count down through the symbols: reward 19 is face 0 and gives 4, 4, 4,
    // while reward 26 is face 4 and gives 0, 0, 0.
    if (face < kTripleFaces) return std::vector<int>(kReels, 4 - face);
    std::vector<int> symbols{0, 1, 2, 3, 4};
    LuckyDrawCtrl::RandomShuffle(symbols);
    if (face == kPairFace) {
        std::vector<int> reels(kReels, symbols[0]);
        // One reel of three gets the second shuffled symbol, so exactly two reels match.
        reels[static_cast<size_t>(LDRandom::RangeInclusive(0, kReels - 1))] = symbols[1];
        return reels;
    }
    return {symbols[0], symbols[1], symbols[2]};
}

std::vector<int> CLHJItem::GetRandomList() {
    std::vector<int> faces;
    for (int face = 0; face <= kNoMatchFace; ++face) {
        faces.push_back(face);
        faces.push_back(face);
    }
    for (int n = 0; n < 4; ++n)
        faces.push_back(LDRandom::RangeInclusive(0, kNoMatchFace));
    LuckyDrawCtrl::RandomShuffle(faces);
    return faces;
}
