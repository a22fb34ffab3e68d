/*
 * Holds the wheel's prize table and looks up the face for a reward id. GetRandomList fills the
 * wheel with those same face indexes, so whichever face the lookup returns has at least two
 * segments.
 */
#include "luckydraw/CZZPItem.h"

#include <algorithm>

#include "luckydraw/LuckyDrawCtrl.h"
#include "luckydraw/LDRandom.h"

const std::vector<CZZPItem>& CZZPItem::ZZPItemList() {
    // Row order matters: the lookup returns the position, not the id field, so reward 33 gives
    // face 1 although its row has id 2.
    static const std::vector<CZZPItem> items{
        {1, 1, 0.1f, {31, 32}},   {2, 1, 0.01f, {33}},    {3, 2, 10000.0f, {34, 35, 36}},
        {4, 2, 5000.0f, {37}},    {5, 2, 3000.0f, {38}},  {6, 2, 1500.0f, {39}},
        {7, 2, 800.0f, {40, 42}}, {8, 2, 100.0f, {41, 43, 59}},
    };
    return items;
}

std::vector<int> CZZPItem::GetRandomList() {
    std::vector<int> faces;
    for (int face = 0; face < kFaceCount; ++face) {
        faces.push_back(face);
        faces.push_back(face);
    }
    while (static_cast<int>(faces.size()) < kSegments)
        faces.push_back(LDRandom::Range(0, kFaceCount));
    LuckyDrawCtrl::RandomShuffle(faces);
    return faces;
}

int CZZPItem::GetRewardFaceID(int rewardID) {
    const std::vector<CZZPItem>& items = ZZPItemList();
    for (size_t face = 0; face < items.size(); ++face) {
        const std::vector<int>& ids = items[face].rewardIDList;
        if (std::find(ids.begin(), ids.end(), rewardID) != ids.end()) return static_cast<int>(face);
    }
    return kFaceCount - 1;
}
