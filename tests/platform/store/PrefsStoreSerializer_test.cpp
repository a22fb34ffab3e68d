/*
 * Checks that records saved under a store key come back equal, and that anything unreadable there
 * is thrown away. A value is wrapped in an envelope of type name and data, written as CBOR and
 * stored as Base64 text. Each damage test spoils one of those layers and hands over to
 * ExpectDiscarded, which wants a single warning and the key gone. Every test runs on its own
 * in-memory store, opened in SetUp and dropped in TearDown.
 */
#include "platform/store/PrefsStoreSerializer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/store/Base64.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"
#include "support/ScopedLogCapture.h"

namespace {

// The type name is what the envelope carries, also inside container names such as
// list<map<string,SavedCoin>>, so a save made under another name no longer loads as this type.
struct SavedCoin {
    static constexpr char kTypeName[] = "SavedCoin";
    std::string id;
    int coinID = 0;
    double x = 0, y = 0, z = 0;
    bool operator==(const SavedCoin&) const = default;
};
// The generated from_json reads members with at(), so a missing one throws instead of keeping its
// default. The macro has to stand in the struct's own namespace, where argument-dependent lookup
// finds the functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SavedCoin, id, coinID, x, y, z)

struct SavedBoard {
    static constexpr char kTypeName[] = "SavedBoard";
    std::vector<SavedCoin> coins;
    std::vector<std::vector<int>> layers;
    std::map<std::string, int> counts;
    std::string name;
    bool operator==(const SavedBoard&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SavedBoard, coins, layers, counts, name)

struct OtherRecord {
    static constexpr char kTypeName[] = "OtherRecord";
    int value = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(OtherRecord, value)

constexpr const char* kWarning = "Unable to deserialize data for key, deleting: Main_CoinSaveData";

class PrefsStoreSerializerTest : public ::testing::Test {
protected:
    void SetUp() override { PrefsStore::Open(std::make_unique<MemoryPrefsBackend>()); }
    void TearDown() override { PrefsStore::Abandon(); }

    // Load must fail with exactly the one warning, delete the key, and stay silent the second time.
    void ExpectDiscarded() {
        {
            ScopedLogCapture log;
            EXPECT_FALSE(PrefsStoreSerializer::Load<SavedBoard>("Main_CoinSaveData"));
            // A wrong count ends the helper here, before lines[0] is read from a list that may be
            // empty. It leaves only the helper; the calling test carries on.
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.lines[0].first, Debug::Level::Warning);
            EXPECT_EQ(log.lines[0].second, kWarning);
        }
        EXPECT_FALSE(PrefsStore::HasKey("Main_CoinSaveData"));
        // The first capture ended with its block, so this one sees the second Load alone, which
        // now meets an absent key.
        ScopedLogCapture again;
        EXPECT_FALSE(PrefsStoreSerializer::Load<SavedBoard>("Main_CoinSaveData"));
        EXPECT_TRUE(again.lines.empty());
    }

    static SavedBoard SampleBoard() {
        SavedBoard board;
        // The values are picked to show loss on the way: a tiny and a long fraction, an empty
        // inner list between filled ones, a negative number and a name outside ASCII.
        board.coins = {{"3f2b8c1e-0000-4000-8000-000000000001", 1, 0.5, -1.25, 3.0},
                       {"3f2b8c1e-0000-4000-8000-000000000002", 74, 1e-9, 123456.789, -0.0}};
        board.layers = {{1, 2, 3}, {}, {-7}};
        board.counts = {{"coin_type_usestr_0", 12}, {"coin_reward_usestr_86", 1}};
        board.name = "theme ๑";
        return board;
    }
};

}  // namespace

TEST_F(PrefsStoreSerializerTest, RecordWithNestedListsRoundTrips) {
    const SavedBoard board = SampleBoard();
    ASSERT_TRUE(PrefsStoreSerializer::Save("Main_CoinSaveData", board));
    const std::string text = PrefsStore::GetString("Main_CoinSaveData");
    EXPECT_TRUE(Base64::Decode(text).has_value()) << "stored as standard padded Base64";
    EXPECT_EQ(PrefsStoreSerializer::Load<SavedBoard>("Main_CoinSaveData"), board);

    // A list needs no type name of its own, as it is built from the element's. The default board
    // checks that empty members survive too.
    const std::vector<SavedBoard> boards = {board, SavedBoard{}};
    ASSERT_TRUE(PrefsStoreSerializer::Save("boards", boards));
    EXPECT_EQ(PrefsStoreSerializer::Load<std::vector<SavedBoard>>("boards"), boards);
}

TEST_F(PrefsStoreSerializerTest, ContainersAreStoredExactlyAsTheirJsonTree) {
    // Big maps and lists are written element by element; the bytes must still be the plain tree.
    std::map<std::string, SavedCoin> byId;
    // The loop's range binds to a member of the temporary board, which keeps the whole board alive
    // until the loop ends. A call returning a reference to the coins would not reliably do that.
    for (const SavedCoin& coin : SampleBoard().coins)
        byId.emplace(coin.id, coin);
    const std::vector<std::map<std::string, SavedCoin>> nested = {byId, {}, byId};
    ASSERT_TRUE(PrefsStoreSerializer::Save("Main_CoinSaveData", nested));
    // Unpacks the stored text by hand, without Load, so that an error made alike in writing and
    // reading can't hide.
    const nlohmann::json envelope =
        nlohmann::json::from_cbor(*Base64::Decode(PrefsStore::GetString("Main_CoinSaveData")));
    EXPECT_EQ(envelope.at("type"), "list<map<string,SavedCoin>>");
    EXPECT_EQ(envelope.at("data"), nlohmann::json(nested));
    using Nested = std::vector<std::map<std::string, SavedCoin>>;
    EXPECT_EQ(PrefsStoreSerializer::Load<Nested>("Main_CoinSaveData"), nested);
}

TEST_F(PrefsStoreSerializerTest, AbsentKeyGivesNothingSilently) {
    ScopedLogCapture log;
    EXPECT_FALSE(PrefsStoreSerializer::Load<SavedBoard>("Main_CoinSaveData"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PrefsStoreSerializerTest, TextThatIsNotBase64IsDeleted) {
    // "abc" is not a multiple of four characters long, and "ab=c" has its padding in the middle.
    // The key is set anew on each pass because the previous one deleted it.
    for (const char* text : {"not base64!", "abc", "ab=c", "====", ""}) {
        SCOPED_TRACE(text);
        PrefsStore::SetString("Main_CoinSaveData", text);
        ExpectDiscarded();
    }
}

TEST_F(PrefsStoreSerializerTest, BytesThatAreNotAnObjectAreDeleted) {
    const std::vector<std::vector<uint8_t>> payloads = {
        {'h', 'e', 'l', 'l', 'o'},                         // not CBOR
        nlohmann::json::to_cbor(nlohmann::json::array()),  // CBOR, but no envelope
        nlohmann::json::to_cbor({{"data", 1}}),            // no type name
        // A map head claiming more entries than memory holds (found by fuzzing: the reader threw).
        {0xa2, 0x64, 't', 'y', 'p', 'e', 0x6a, 'S', 'a', 'v', 'e', 'd', 'B', 'o', 'a', 'r', 'd', 0x64, 'd', 'a',
         't', 'a', 0xbb, 0xa7, 0xf9, 0x6b, 0x2f, 0x8d, 0x4e, 0x3c, 0xbe},
    };
    for (const auto& bytes : payloads) {
        PrefsStore::SetString("Main_CoinSaveData", Base64::Encode(bytes));
        ExpectDiscarded();
    }
    // Cut short: the tail of a valid save is missing.
    std::vector<uint8_t> bytes = *Base64::Decode(PrefsStoreSerializer::Encode("SavedBoard", SampleBoard()));
    // The cut is made on the raw bytes, which are then encoded again, so the Base64 is valid and
    // the fault is found only when the CBOR is read.
    bytes.resize(bytes.size() / 2);
    PrefsStore::SetString("Main_CoinSaveData", Base64::Encode(bytes));
    ExpectDiscarded();
}

// Arrays in arrays far deeper than any save: read on, they would recurse off the stack.
TEST_F(PrefsStoreSerializerTest, DataNestedBeyondAnySaveIsDeleted) {
    std::vector<uint8_t> bytes = {0xa2, 0x64, 't', 'y', 'p', 'e', 0x6a, 'S', 'a', 'v', 'e', 'd',
                                  'B',  'o',  'a', 'r', 'd', 0x64, 'd', 'a', 't', 'a'};
    bytes.insert(bytes.end(), 200000, 0x81);  // an array of one element, 200,000 deep
    // The innermost array gets its element, so the data is complete and its depth is what has to
    // stop it.
    bytes.push_back(0x01);
    PrefsStore::SetString("Main_CoinSaveData", Base64::Encode(bytes));
    ExpectDiscarded();
}

TEST_F(PrefsStoreSerializerTest, AnotherTypeIsDeleted) {
    // Every layer of this save is well formed, but its envelope names OtherRecord where SavedBoard
    // is asked for.
    ASSERT_TRUE(PrefsStoreSerializer::Save("Main_CoinSaveData", OtherRecord{5}));
    ExpectDiscarded();
}

TEST_F(PrefsStoreSerializerTest, DataThatDoesNotConvertIsDeleted) {
    // Encode takes the type name as given, so these two pass the name check and fail in from_json:
    // first on a text in place of an object, then on coins being a number.
    PrefsStore::SetString("Main_CoinSaveData",
                          PrefsStoreSerializer::Encode("SavedBoard", "a text, not a board"));
    ExpectDiscarded();
    PrefsStore::SetString("Main_CoinSaveData",
                          PrefsStoreSerializer::Encode("SavedBoard", {{"coins", 3}, {"layers", {}}}));
    ExpectDiscarded();
}

TEST_F(PrefsStoreSerializerTest, AnIntUnderTheKeyIsDeleted) {
    // PrefsStore::GetString on an int key logs a warning of its own, so the single line
    // ExpectDiscarded allows means Load must not add that one to its own.
    PrefsStore::SetInt("Main_CoinSaveData", 7);
    ExpectDiscarded();
}
