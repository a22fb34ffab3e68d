/*
 * Checks CborWriter against the JSON library's own CBOR reader, then checks that a document
 * written piece by piece has the same bytes as one written from a whole tree.
 */
#include "platform/store/CborWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The flags make the reader demand that all bytes are used, and return a discarded value on bad
// input instead of throwing.
nlohmann::json ReadBack(const nlohmann::json& value) {
    return nlohmann::json::from_cbor(CborWriter::Write(value), true, false);
}

}  // namespace

TEST(CborWriterTest, ValuesReadBackUnchanged) {
    // The integers straddle the points where CBOR's head grows: 23 fits in the first byte, 24
    // needs one more. Negatives are stored as -1 - n, so -24 and -25 meet the same edge as 23 and
    // 24.
    const nlohmann::json values[] = {
        nullptr,
        true,
        false,
        0,
        23,
        24,
        255,
        256,
        65535,
        65536,
        4294967295u,
        4294967296u,
        std::numeric_limits<uint64_t>::max(),
        -1,
        -24,
        -25,
        -256,
        -257,
        std::numeric_limits<int64_t>::min(),
        0.5,
        0.1,
        static_cast<double>(0.1f),
        -0.0,
        1e300,
        std::numeric_limits<double>::infinity(),
        "",
        "short",
        std::string(300, 'x'),
        std::string(70'000, 'y'),
        "ค่า €",
        nlohmann::json::array(),
        nlohmann::json::object(),
        {{"coins", {1, 2, {3, 4}}}, {"name", "board"}, {"nested", {{"a", nullptr}, {"b", {{"c", -7}}}}}},
        nlohmann::json::binary({1, 2, 3, 255}),
    };
    for (const nlohmann::json& value : values) {
        SCOPED_TRACE(value.dump().substr(0, 80));
        const nlohmann::json back = ReadBack(value);
        ASSERT_FALSE(back.is_discarded());
        EXPECT_EQ(back, value);
        // -0.0 equals 0.0, so the comparison above cannot notice a lost sign.
        if (value.is_number_float()) {
            EXPECT_EQ(std::signbit(back.get<double>()), std::signbit(value.get<double>()));
        }
    }
    // NaN never equals itself, so it cannot go through the table.
    EXPECT_TRUE(std::isnan(ReadBack(std::nan("")).get<double>()));
}

TEST(CborWriterTest, PiecesMakeTheSameBytesAsTheTree) {
    CborWriter pieces;
    // Counts are declared up front: two key-value pairs here, three elements below. Keys go in
    // sorted order, as the tree keeps them, or the bytes would differ.
    pieces.MapHead(2);
    pieces.Text("list");
    pieces.ArrayHead(3);
    for (int i : {1, 500, -3})
        pieces.Value(i);
    pieces.Text("name");
    pieces.Value("x");
    const std::vector<uint8_t> bytes(pieces.Bytes().begin(), pieces.Bytes().end());
    EXPECT_EQ(bytes, CborWriter::Write({{"list", {1, 500, -3}}, {"name", "x"}}));
}
