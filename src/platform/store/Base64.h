#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Base64 with the standard alphabet and "=" padding, as the board save is stored.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Strict: nullopt for a length that is not a multiple of 4, a character outside the alphabet,
    // misplaced padding, or padding bits that are not zero.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};
