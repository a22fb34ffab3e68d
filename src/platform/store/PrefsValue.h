#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

// One stored value: the store holds only 32-bit ints and texts.
using PrefsValue = std::variant<int32_t, std::string>;

// Hashes keys as string_view so lookups by string_view need no temporary std::string.
struct PrefsKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Every value of a store by key.
using PrefsContents = std::unordered_map<std::string, PrefsValue, PrefsKeyHash, std::equal_to<>>;
