// The board save as the game reads it back at board start: the stored text of "Main_CoinSaveData".
// The first byte picks the form the rest takes, so the mutations reach past the Base64 and CBOR layers:
//   0: the stored text itself;  1: the CBOR payload, Base64-encoded as the store keeps it;
//   2: JSON of the records, wrapped as the game writes it.
// Whatever the input, the load gives records or nothing, and what it cannot read is gone from the store.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>

#include "FuzzSupport.h"
#include "board/CoinData.h"
#include "board/SaveManager.h"
#include "platform/store/Base64.h"
#include "platform/store/PrefsStoreSerializer.h"
#include "platform/store/PrefsTypeName.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FuzzSupport::FreshStore();
    const std::string key = SaveManager::StorageKey();
    const std::span<const uint8_t> rest(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            PrefsStore::SetString(key, FuzzSupport::Text(rest.data(), rest.size()));
            break;
        case 1:
            PrefsStore::SetString(key, Base64::Encode(rest));
            break;
        default: {
            const nlohmann::json records =
                nlohmann::json::parse(FuzzSupport::Text(rest.data(), rest.size()), nullptr, false);
            if (records.is_discarded()) return 0;
            PrefsStore::SetString(key,
                                  PrefsStoreSerializer::Encode(PrefsTypeName<CoinSaveMap>::Get(), records));
        }
    }
    const std::optional<CoinSaveMap> loaded = PrefsStoreSerializer::Load<CoinSaveMap>(key);
    // Which form the input took, how big a board it made and what pieces lay on it (digits would not
    // count, so sizes and values are spelled as letters).
    const auto letters = [](unsigned n) { return std::string(1, static_cast<char>('a' + std::min(n, 25u))); };
    FuzzSupport::MarkKind("form " + letters(data[0] % 3));
    FuzzSupport::MarkKind(loaded ? "board of " + letters(std::bit_width(loaded->size())) : "no board");
    if (loaded) {
        for (const auto& [name, coin] : *loaded)
            FuzzSupport::MarkKind("piece " + letters(static_cast<unsigned>(coin.coinValue) % 26) +
                                  letters(std::bit_width(name.size())));
    }
    // A save that does not read back must not be read again at every start.
    if (!loaded && PrefsStore::HasKey(key)) __builtin_trap();
    return 0;
}
