#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "economy/Effect.h"

// One piece's save record: where it lies (position relative to the play field, world orientation) and
// what it is. The board save is the map id → CoinData of every piece on the board.
struct CoinData {
    static constexpr char kTypeName[] = "CoinData";

    float posX = 0.0f;
    float posY = 0.0f;
    float posZ = 0.0f;
    float rotX = 0.0f;
    float rotY = 0.0f;
    float rotZ = 0.0f;
    float rotW = 1.0f;
    int coinValue = 0;
    Effect typeOfCoin = Effect::RegularCoin;
    std::string id;  // GUID text, unique per piece; empty until the piece first starts
    int spawnID = 0;
    std::string objectName;
    int coinID = 0;
    int rewardID = 0;
    int coinSize = 0;  // 0 template size, 1-3 the scale of catalogue piece 1-3, 10 the big shake piece

    bool operator==(const CoinData&) const = default;
};

using CoinSaveMap = std::map<std::string, CoinData>;

// Stored as a list of the fields in declaration order (an object of named fields also reads, a missing
// name giving its default); a short list or a field of the wrong type makes the record unreadable.
void to_json(nlohmann::json& j, const CoinData& data);
void from_json(const nlohmann::json& j, CoinData& data);
