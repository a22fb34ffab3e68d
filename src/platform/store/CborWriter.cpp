/*
 * Serialises JSON values to CBOR by appending to mBytes. Value picks the encoding by type and
 * calls itself for nested elements; Head writes the type and the length, count or integer that
 * opens an item, and BigEndian its wider numbers. Items carry no end mark, so a head's count must
 * match exactly what is written after it.
 */
#include "platform/store/CborWriter.h"

#include <bit>
#include <cmath>

// Numbers take their shortest exact form: integers by size, doubles as single precision when that loses
// nothing (the float fields of records come back bit for bit).

std::vector<uint8_t> CborWriter::Write(const nlohmann::json& value) {
    CborWriter writer;
    writer.Value(value);
    // mBytes is a member, which a plain return would copy; the move hands the buffer over.
    return std::move(writer.mBytes);
}

// Writes the low bytes of value, highest first: 0x1234 in 2 bytes gives 0x12, 0x34. The buffer
// limits bytes to 8.
void CborWriter::BigEndian(uint64_t value, int bytes) {
    uint8_t buffer[8];
    for (int i = 0; i < bytes; ++i)
        buffer[i] = static_cast<uint8_t>(value >> (8 * (bytes - 1 - i)));
    mBytes.insert(mBytes.end(), buffer, buffer + bytes);
}

// The major type fills the top 3 bits. An argument below 24 fits in the low 5; otherwise 24 to 27
// there announce 1, 2, 4 or 8 following bytes. Unsigned 500 becomes 0x19, 0x01, 0xF4.
void CborWriter::Head(uint8_t major, uint64_t argument) {
    const uint8_t type = static_cast<uint8_t>(major << 5);
    if (argument < 24) {
        mBytes.push_back(static_cast<uint8_t>(type | argument));
    } else if (argument <= 0xff) {
        mBytes.push_back(type | 24);
        BigEndian(argument, 1);
    } else if (argument <= 0xffff) {
        mBytes.push_back(type | 25);
        BigEndian(argument, 2);
    } else if (argument <= 0xffffffff) {
        mBytes.push_back(type | 26);
        BigEndian(argument, 4);
    } else {
        mBytes.push_back(type | 27);
        BigEndian(argument, 8);
    }
}

void CborWriter::Text(std::string_view text) {
    // The length counts bytes, not characters.
    Head(kText, text.size());
    mBytes.insert(mBytes.end(), text.begin(), text.end());
}

void CborWriter::Float(double number) {
    const float single = static_cast<float>(number);
    // NaN never equals itself, so it needs its own test to take the short form. 0.5 survives the
    // trip through float and takes 4 bytes; 0.1 does not and takes 8.
    if (std::isnan(number) || static_cast<double>(single) == number) {
        mBytes.push_back(0xfa);
        BigEndian(std::bit_cast<uint32_t>(single), 4);
    } else {
        mBytes.push_back(0xfb);
        BigEndian(std::bit_cast<uint64_t>(number), 8);
    }
}

void CborWriter::Value(const nlohmann::json& value) {
    using Kind = nlohmann::json::value_t;
    switch (value.type()) {
        case Kind::null:
        case Kind::discarded:
            mBytes.push_back(0xf6);
            return;
        case Kind::boolean:
            mBytes.push_back(value.get<bool>() ? 0xf5 : 0xf4);
            return;
        case Kind::number_unsigned:
            Head(kUnsigned, value.get<uint64_t>());
            return;
        case Kind::number_integer: {
            const int64_t number = value.get<int64_t>();
            if (number >= 0) {
                Head(kUnsigned, static_cast<uint64_t>(number));
            } else {
                // CBOR stores a negative n as -1 - n, so -500 is written as 499. Adding 1 before
                // negating keeps the smallest int64_t from overflowing.
                Head(kNegative, static_cast<uint64_t>(-(number + 1)));
            }
            return;
        }
        case Kind::number_float:
            Float(value.get<double>());
            return;
        case Kind::string:
            Text(value.get_ref<const std::string&>());
            return;
        case Kind::binary: {
            const auto& bytes = value.get_binary();
            Head(kBinary, bytes.size());
            mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
            return;
        }
        case Kind::array:
            ArrayHead(value.size());
            for (const nlohmann::json& element : value)
                Value(element);
            return;
        case Kind::object:
            MapHead(value.size());
            for (const auto& [key, element] : value.get_ref<const nlohmann::json::object_t&>()) {
                Text(key);
                Value(element);
            }
            return;
    }
}
