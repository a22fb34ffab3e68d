#include "board/PieceIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/clock/Random.h"
#include "platform/store/PrefsStore.h"
#include "support/ScopedLogCapture.h"
#include "support/ScopedMemoryStore.h"

namespace {

class PieceIdsTest : public ::testing::Test {
protected:
    std::vector<std::string> NewIds(int count) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(PieceIds::NewGuid());
        return ids;
    }

    ScopedLogCapture log;
    ScopedMemoryStore store;
};

TEST_F(PieceIdsTest, IdsAreGuidTextsThatNeverRepeatAcrossRestartsWithTheSameSeed) {
    std::set<std::string> seen;
    for (int run = 0; run < 3; ++run) {
        // Each run: the same seed, the store as the last run left it.
        Random::Seed(21);
        for (const std::string& id : NewIds(50)) {
            EXPECT_TRUE(std::regex_match(
                id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
                << id;
            EXPECT_TRUE(seen.insert(id).second) << "run " << run << " repeats " << id;
        }
        PrefsStore::CommitFrame();
        store.Reopen();
    }
}

// A seeded run must stay the same run: naming a piece draws nothing from the game's random source.
TEST_F(PieceIdsTest, NamingAPieceTakesNoRandomDraw) {
    Random::Seed(7);
    const uint32_t expected = Random::NextUInt();
    Random::Seed(7);
    NewIds(3);
    EXPECT_EQ(Random::NextUInt(), expected);
}

// The counter lost or damaged: the restored pieces' ids move it past them, so no new piece takes one.
TEST_F(PieceIdsTest, ARestoredBoardKeepsItsIdsFromNewPiecesWhateverTheCounterHolds) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        bool damaged;  // said with a warning
    };
    const Case cases[] = {
        {"intact", [] {}, false},
        {"lost", [] { PrefsStore::DeleteKey("next_piece_id"); }, false},
        {"behind the board", [] { PrefsStore::SetString("next_piece_id", "2"); }, false},
        {"not a number", [] { PrefsStore::SetString("next_piece_id", "twelve"); }, true},
        {"zero", [] { PrefsStore::SetString("next_piece_id", "0"); }, true},
        {"stored as an int", [] { PrefsStore::SetInt("next_piece_id", 3); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsStore::DeleteAll();
        const std::vector<std::string> board = NewIds(6);
        c.damage();
        const int before = log.Count(Debug::Level::Warning, "next_piece_id");
        for (const std::string& id : board)
            PieceIds::NoteRestoredId(id);
        // Ids of an older form are left alone.
        PieceIds::NoteRestoredId("0f8fad5b-d9cb-469f-a165-70867728950e");
        const std::set<std::string> saved(board.begin(), board.end());
        for (const std::string& id : NewIds(10))
            EXPECT_EQ(saved.count(id), 0u) << id;
        const int warned = log.Count(Debug::Level::Warning, "next_piece_id") - before;
        if (c.damaged) {
            EXPECT_GE(warned, 1);
        } else {
            EXPECT_EQ(warned, 0);
        }
    }
}

}  // namespace
