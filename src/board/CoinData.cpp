/*
 * Converts a piece's save record to and from JSON. Writing produces the compact list, while
 * reading takes either the list or an object of named fields, and throws on anything else. The
 * list carries no names, so the two functions must agree on the position of each field.
 */
#include "board/CoinData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace {

// A missing key leaves the field as it was; a value of the wrong type makes get_to throw.
template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& field) {
    if (auto found = j.find(key); found != j.end()) found->get_to(field);
}

}  // namespace

// Stored as a list in field order: the board save writes hundreds of records several times a minute,
// and field names would make up most of its bytes and time. Records written with names still read.
void to_json(nlohmann::json& j, const CoinData& data) {
    // The order here is the file format: from_json reads by index, so moving a field would put old
    // saves' values into the wrong members.
    j = nlohmann::json::array({data.posX, data.posY, data.posZ, data.rotX, data.rotY, data.rotZ, data.rotW,
                               data.coinValue, static_cast<int>(data.typeOfCoin), data.id, data.spawnID,
                               data.objectName, data.coinID, data.rewardID, data.coinSize});
}

void from_json(const nlohmann::json& j, CoinData& data) {
    // Starts from defaults, so names missing from an object do not keep values from an earlier use
    // of data.
    data = CoinData{};
    int effect = 0;
    if (j.is_array()) {
        // A longer list is accepted and its extra entries are ignored; a list of 14 throws.
        if (j.size() < 15)
            throw std::invalid_argument("a coin record holds " + std::to_string(j.size()) + " fields");
        j[0].get_to(data.posX);
        j[1].get_to(data.posY);
        j[2].get_to(data.posZ);
        j[3].get_to(data.rotX);
        j[4].get_to(data.rotY);
        j[5].get_to(data.rotZ);
        j[6].get_to(data.rotW);
        j[7].get_to(data.coinValue);
        j[8].get_to(effect);
        j[9].get_to(data.id);
        j[10].get_to(data.spawnID);
        j[11].get_to(data.objectName);
        j[12].get_to(data.coinID);
        j[13].get_to(data.rewardID);
        j[14].get_to(data.coinSize);
        data.typeOfCoin = static_cast<Effect>(effect);
        return;
    }
    if (!j.is_object()) throw std::invalid_argument("a coin record must be a list or an object");
    ReadField(j, "posX", data.posX);
    ReadField(j, "posY", data.posY);
    ReadField(j, "posZ", data.posZ);
    ReadField(j, "rotX", data.rotX);
    ReadField(j, "rotY", data.rotY);
    ReadField(j, "rotZ", data.rotZ);
    ReadField(j, "rotW", data.rotW);
    ReadField(j, "coinValue", data.coinValue);
    // Seeded with the default type, so a record without "typeOfCoin" keeps it instead of becoming
    // type 0.
    effect = static_cast<int>(data.typeOfCoin);
    ReadField(j, "typeOfCoin", effect);
    data.typeOfCoin = static_cast<Effect>(effect);
    ReadField(j, "id", data.id);
    ReadField(j, "spawnID", data.spawnID);
    ReadField(j, "objectName", data.objectName);
    ReadField(j, "coinID", data.coinID);
    ReadField(j, "rewardID", data.rewardID);
    ReadField(j, "coinSize", data.coinSize);
}
