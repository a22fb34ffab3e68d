#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>
#include <vector>

// Writes CBOR (RFC 8949) into one growing byte buffer, either whole JSON trees or piece by piece, so a
// big container can be written one element at a time without building its tree. The bytes read back
// with nlohmann::json::from_cbor.
class CborWriter {
public:
    static std::vector<uint8_t> Write(const nlohmann::json& value);

    void Value(const nlohmann::json& value);
    // Heads of an array or map of count items; the items follow (a map's as key, value, key, ...).
    void ArrayHead(size_t count) { Head(kArray, count); }
    void MapHead(size_t count) { Head(kMap, count); }
    void Text(std::string_view text);

    std::span<const uint8_t> Bytes() const { return mBytes; }

private:
    static constexpr uint8_t kUnsigned = 0;
    static constexpr uint8_t kNegative = 1;
    static constexpr uint8_t kBinary = 2;
    static constexpr uint8_t kText = 3;
    static constexpr uint8_t kArray = 4;
    static constexpr uint8_t kMap = 5;

    void Head(uint8_t major, uint64_t argument);
    void Float(double number);
    void BigEndian(uint64_t value, int bytes);

    std::vector<uint8_t> mBytes;
};
