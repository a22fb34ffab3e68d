/*
 * Takes the saved board through its life: pieces register records in savedCoins, the records go to
 * PrefsStore, and a rebuilt board lays its pieces from them again. Three things have to agree
 * along the way: the records, the pieces under the play field and the wallet's court counts, which
 * are stored under keys of their own. Loading comes before saving, and a restart commits the store
 * before the old scene goes. The tests damage one of the three, or stop between two steps, and
 * look at what the next start makes of it. When nothing is saved, a preset layout fills the table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "PieceBoard.h"
#include "board/CoinSpawner.h"

namespace {

// Holds one board whose save has already been read, so tests can add and save at once.
// RestartBoard replaces the scene but leaves the wallet running and does not load; the caller
// decides when to call loadSavedCoinData.
class SaveManagerTest : public ::testing::Test {
protected:
    // The board's start reads the (empty) save first; nothing is written before that.
    SaveManagerTest() { board.save->loadSavedCoinData(); }

    // Starts a fresh board scene on what the store holds now, as the next start of the game does.
    void RestartBoard() {
        // Pending writes are committed first, since the new board starts from what the store
        // holds.
        PrefsStore::CommitFrame();
        // Immediate destruction takes the old pieces away before the new board exists. Pointers to
        // them are dead afterwards, so tests copy ids and records beforehand.
        for (GameObject* object : {board.save->gameObject(), board.playField})
            Object::DestroyImmediate(object);
        board.BuildBoard();
    }

    PieceBoard board;
};

// A record whose position and rotation numbers all differ, so two swapped fields show up in a
// comparison. The rotation has unit length: 0.01 + 0.04 + 0.09 + 0.86 = 1.
CoinData FullRecord() {
    CoinData data;
    data.posX = 0.25f;
    data.posY = -0.75f;
    data.posZ = 0.125f;
    data.rotX = 0.1f;
    data.rotY = 0.2f;
    data.rotZ = 0.3f;
    data.rotW = 0.927362f;
    data.coinValue = 5;
    data.typeOfCoin = Effect::keyCoin;
    data.id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    data.spawnID = 0;
    data.objectName = "Key3";
    data.coinID = 71;
    data.rewardID = 13;
    data.coinSize = 2;
    return data;
}

TEST_F(SaveManagerTest, EveryFieldOfARecordSurvivesASaveAndALoad) {
    CoinData other = FullRecord();
    other.id = "";  // ignored: a record without identity is not kept
    board.save->addCoin(other);
    board.save->addCoin(FullRecord());
    board.save->saveCoinData();
    PrefsStore::CommitFrame();
    const CoinSaveMap loaded = board.CrashAndReadSave();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.at(FullRecord().id), FullRecord());
}

TEST_F(SaveManagerTest, AddUpdateAndRemoveActOnlyOnTheRecordsIdentity) {
    CoinData record = FullRecord();
    board.save->updateCoin(record);  // not registered: nothing
    EXPECT_TRUE(board.save->savedCoins.empty());
    board.save->addCoin(record);
    CoinData moved = record;
    moved.posX = 2.0f;
    board.save->addCoin(moved);  // already held: kept as it was
    EXPECT_EQ(board.save->savedCoins.at(record.id).posX, record.posX);
    board.save->updateCoin(moved);
    EXPECT_EQ(board.save->savedCoins.at(record.id).posX, 2.0f);
    // Only the id differs from the held record, and that is enough for Remove to leave it alone.
    CoinData stranger = record;
    stranger.id = "other";
    board.save->Remove(stranger);
    EXPECT_EQ(board.save->savedCoins.size(), 1u);
    // The reverse case: this copy still has posX 0.25 while the held one has 2.0, yet it is
    // removed because the id matches.
    board.save->Remove(record);
    EXPECT_TRUE(board.save->savedCoins.empty());
}

TEST_F(SaveManagerTest, APieceCountedOnTheCourtIsInTheSaveThatTheSameFrameCommits) {
    CoinEffect* piece = board.Drop(4);
    const std::string id = piece->coinData.id;
    board.Step();  // one frame, long before the 5 s save
    // Record and counter have to reach the store in the same frame. If only one did, a crash in
    // between would leave a piece counted but not saved, or saved but not counted.
    CoinSaveMap disk = board.CrashAndReadSave();
    EXPECT_EQ(disk.count(id), 1u);
    // The key's number is the coin id minus one, so coin 4 is counted under 3.
    EXPECT_EQ(PrefsStore::GetInt("coin_type_usestr_3"), 1);

    piece->SetDied();
    piece->TryGetReward();
    piece->DeleteSelf();
    // Removal is held to the same rule: one frame later both the record and the count are gone
    // from the store.
    board.Step();
    disk = board.CrashAndReadSave();
    EXPECT_EQ(disk.count(id), 0u);
    EXPECT_EQ(PrefsStore::GetInt("coin_type_usestr_3"), 0);
}

TEST_F(SaveManagerTest, PositionsAreWrittenOneSecondAfterStartThenEveryFiveSeconds) {
    CoinEffect* piece = board.Drop(1, {0.0f, 0.0f, 0.05f});
    const std::string id = piece->coinData.id;
    // Reads the stored text afresh on each call. Asking savedCoins would prove nothing, as it
    // follows the piece between saves.
    const auto storedX = [&] {
        return PrefsStoreSerializer::Load<CoinSaveMap>(SaveManager::StorageKey()).value().at(id).posX;
    };
    board.Step();
    piece->transform()->SetLocalPosition({0.5f, 0.0f, 0.05f});
    // The waits straddle the save times. After about 0.8 s nothing is written yet, and by 1.1 s
    // the first save has run; at 5.8 s the next is still to come, and by 6.1 s it has happened.
    board.StepSeconds(0.8f);
    EXPECT_EQ(storedX(), 0.0f);
    board.StepSeconds(0.3f);
    EXPECT_NEAR(storedX(), 0.5f, 1e-5f);
    piece->transform()->SetLocalPosition({-0.5f, 0.0f, 0.05f});
    board.StepSeconds(4.7f);
    EXPECT_NEAR(storedX(), 0.5f, 1e-5f);
    board.StepSeconds(0.3f);
    EXPECT_NEAR(storedX(), -0.5f, 1e-5f);
}

TEST_F(SaveManagerTest, ARestoredBoardPutsEveryPieceBackWhereAndAsItWas) {
    // Both coins have id 1 and differ in size: size 10 is expected back at CoinSpawner::MaxSize,
    // size 2 at the scale of coin 2's template. The key keeps scale one.
    CoinEffect* big = board.Drop(1, {0.3f, 0.2f, 0.05f}, 10);
    CoinEffect* second = board.Drop(1, {-0.3f, 0.4f, 0.05f}, 2);
    CoinEffect* key = board.Drop(71, {-1.0f, -0.6f, 0.05f});
    // The key gets a turn of its own, so a restore that left the template's rotation in place
    // would fail.
    key->transform()->SetRotation(Quaternion::Euler(-90.0f, 30.0f, 0.0f));
    board.Step();
    // Copied by value, because the restart destroys the pieces and the save object that own them.
    const CoinSaveMap before = board.save->savedCoins;
    const std::string bigID = big->coinData.id, secondID = second->coinData.id, keyID = key->coinData.id;
    board.save->saveCoinData();
    RestartBoard();

    board.save->loadSavedCoinData();
    board.Step();
    // Same pieces under the same ids; the pose is compared below, up to float rounding.
    ASSERT_EQ(board.save->savedCoins.size(), before.size());
    // Pose fields are left out of this exact comparison, since they went through the transforms
    // and may differ by rounding.
    for (const auto& [id, record] : board.save->savedCoins) {
        const CoinData& old = before.at(id);
        EXPECT_EQ(std::tie(record.id, record.coinID, record.rewardID, record.coinSize, record.coinValue,
                           record.typeOfCoin, record.objectName),
                  std::tie(old.id, old.coinID, old.rewardID, old.coinSize, old.coinValue, old.typeOfCoin,
                           old.objectName));
    }
    std::vector<CoinEffect*> pieces = board.playField->GetComponentsInChildren<CoinEffect>();
    ASSERT_EQ(pieces.size(), 3u);
    for (CoinEffect* piece : pieces) {
        const CoinData& record = before.at(piece->coinData.id);
        SCOPED_TRACE(record.objectName);
        EXPECT_EQ(piece->coinID, record.coinID);
        EXPECT_EQ(piece->rewardID, record.rewardID);
        EXPECT_EQ(piece->typeOfCoin, record.typeOfCoin);
        EXPECT_NEAR(
            Vector3::Distance(piece->transform()->localPosition(), {record.posX, record.posY, record.posZ}),
            0.0f, 1e-5f);
        // Compares the angle between the rotations and not their components, as q and -q are the
        // same rotation.
        EXPECT_LT(Quaternion::Angle(piece->transform()->rotation(),
                                    Quaternion(record.rotX, record.rotY, record.rotZ, record.rotW)),
                  0.01f);
        Vector3 scale = Vector3::One();
        if (piece->coinData.id == bigID) scale = CoinSpawner::MaxSize;
        if (piece->coinData.id == secondID) scale = board.resources->TemplateScale(2);
        EXPECT_NEAR(Vector3::Distance(piece->transform()->localScale(), scale), 0.0f, 1e-6f);
    }
    EXPECT_TRUE(before.count(keyID));
}

// A template the assets lack is a packaging error: the start stops naming it, and nothing of the saved
// board is lost or let go (the game abandons the run's writes).
TEST_F(SaveManagerTest, ASavedPieceWithoutTemplateStopsTheStartAndKeepsTheSave) {
    // A null renameFirstTemplate leaves the list as it is; those cases fail through the coin id
    // alone.
    struct Case {
        const char* name;
        int coinID;
        const char* renameFirstTemplate;  // the list names a prefab file the assets do not hold
        const char* expectedInError;
    };
    const Case cases[] = {
        {"list entry empty", 60, nullptr, "coin id 60: no piece template is listed"},
        {"beyond the list", 200, nullptr, "coin id 200: no piece template is listed"},
        {"prefab file missing", 1, "LostCoin", "piece template 'LostCoin' (prefabs/LostCoin.json) is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The failure is static state, so an earlier case's failure would otherwise satisfy the
        // assertion below.
        GameMain::ClearStartupFailure();
        // Each case starts on an empty board read at its start (a stopped start writes nothing more).
        PrefsStore::DeleteKey(SaveManager::StorageKey());
        RestartBoard();
        board.save->loadSavedCoinData();
        // A bare record is enough to stand for a saved piece; nothing has to lie on the board for
        // it.
        CoinData ghost = FullRecord();
        ghost.coinID = c.coinID;
        board.save->addCoin(ghost);
        // A second, healthy record shows that the restore is all or nothing: its template exists,
        // yet it must not be laid while the other one fails.
        CoinData kept = FullRecord();
        kept.id = "00000000-0000-8000-8000-000000000001";
        kept.coinID = 2;
        board.save->addCoin(kept);
        board.save->saveCoinData();
        const std::string stored = PrefsStore::GetString(SaveManager::StorageKey());
        RestartBoard();
        // Done after the rebuild and before the load, so the load is what meets the missing
        // prefab. Entry 0 belongs to coin id 1, the id this case saves.
        if (c.renameFirstTemplate) board.resources->allCoinsPrefabs[0] = c.renameFirstTemplate;

        board.save->loadSavedCoinData();
        ASSERT_TRUE(GameMain::StartupFailed());
        EXPECT_NE(GameMain::StartupError().find(c.expectedInError), std::string::npos) << GameMain::StartupError();
        // One of the two records lacks its template, and the message counts just that one.
        EXPECT_NE(GameMain::StartupError().find("1 piece"), std::string::npos) << GameMain::StartupError();
        EXPECT_TRUE(board.playField->GetComponentsInChildren<CoinEffect>().empty());
        EXPECT_EQ(board.save->savedCoins.size(), 2u);
        // The stored text is compared as a whole, so even rewriting the same records in another
        // form would fail.
        EXPECT_EQ(PrefsStore::GetString(SaveManager::StorageKey()), stored);
    }
    GameMain::ClearStartupFailure();
}

// The court counts follow the board really laid, whatever the store held: a board save that cannot be
// read, or counters damaged on their own, must not leave pieces counted or rewards reserved.
TEST_F(SaveManagerTest, EveryRestoreRecountsTheCourtFromTheBoardLaid) {
    struct Case {
        const char* name;
        bool damageSave;
        std::vector<std::pair<std::string, int>> storedCounters;
    };
    const Case cases[] = {
        {"board save unreadable", true, {}},
        {"board save unreadable, counters of the lost pieces", true,
         {{"coin_type_usestr_0", 30}, {"coin_reward_usestr_12", 9}}},
        {"coin counter too high", false, {{"coin_type_usestr_0", 40}}},
        {"coin counter too low", false, {{"coin_type_usestr_0", 0}, {"coin_type_usestr_3", 0}}},
        {"coin counter negative", false, {{"coin_type_usestr_3", -4}}},
        {"reward reserved that no piece carries", false, {{"coin_reward_usestr_20", 9}}},
        {"counters intact", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records, counts and pieces are emptied separately, so each case starts from nothing even
        // after the damage done by the one before.
        board.save->ClearAll();
        board.wallet().ClearAllInTheCourt();
        // The child list is copied, because destroying a child while walking the live list would
        // change it underfoot.
        const std::vector<Transform*> children = board.playField->transform()->children();
        for (Transform* child : children)
            Object::DestroyImmediate(child->gameObject());
        // Expected counts for an intact save: 2 at index 0, and 1 each at indexes 3 and 8.
        for (int coinID : {1, 1, 4, 9})
            board.Drop(coinID, {0.2f * static_cast<float>(coinID), 0.0f, 0.05f});
        board.Step();
        // Damage is done after the board was stored, so counters and save contradict each other as
        // the next start finds them.
        if (c.damageSave) PrefsStore::SetString(SaveManager::StorageKey(), "@@@not base64");
        for (const auto& [key, value] : c.storedCounters)
            PrefsStore::SetInt(key, value);
        // The next start: the wallet loads what the store holds, then the board restores.
        PrefsStore::CommitFrame();
        // The wallet comes back before the board, first with the damaged counters, because the
        // restore corrects the counts in it.
        CoinCtrl::Shutdown();
        PieceBoard::StartWallet();
        RestartBoard();
        board.save->loadSavedCoinData();
        // With an unreadable save no record is left and a preset is laid instead, so the counts
        // must describe the preset and not the lost pieces.
        if (board.save->savedCoins.empty()) board.save->LoadPreCoins();
        board.Step();

        // The expected counts come from the pieces found on the play field, with id n at index n -
        // 1. With a stored coin counter of 40 and two coins of id 1 laid, index 0 must read 2
        // again.
        std::vector<int> coins(CoinCtrl::MaxCoinAmount, 0), rewards(CoinCtrl::MaxRewardID, 0);
        int laid = 0;
        for (CoinEffect* piece : board.playField->GetComponentsInChildren<CoinEffect>()) {
            ++laid;
            if (piece->coinID >= 1 && piece->coinID <= CoinCtrl::MaxCoinAmount) ++coins[piece->coinID - 1];
            if (piece->rewardID >= 1 && piece->rewardID <= CoinCtrl::MaxRewardID) ++rewards[piece->rewardID - 1];
        }
        // Keeps the comparisons below from passing on an empty board, where all counts would be
        // zero.
        EXPECT_GE(laid, 4);
        EXPECT_EQ(board.wallet().useCoinAmount, coins);
        EXPECT_EQ(board.wallet().useRewardAmount, rewards);
        // The corrected counts must also be in the store, or the following start would read the
        // damaged ones again.
        for (int i = 0; i < CoinCtrl::MaxCoinAmount; ++i)
            EXPECT_EQ(PrefsStore::GetInt("coin_type_usestr_" + std::to_string(i)), coins[i]) << i;
        for (int i = 0; i < CoinCtrl::MaxRewardID; ++i)
            EXPECT_EQ(PrefsStore::GetInt("coin_reward_usestr_" + std::to_string(i)), rewards[i]) << i;
    }
}

// Pieces are named from a counter in the store, not from the seeded draws: a second run with the same
// seed on the same save adds its pieces beside the first run's instead of overwriting their records.
TEST_F(SaveManagerTest, ASecondRunWithTheSameSeedKeepsEveryPieceOfTheFirst) {
    std::set<std::string> ids;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // Seeding alike in each run repeats the same draws, which would repeat the ids if they
        // were drawn from them.
        Random::Seed(21);
        board.save->loadSavedCoinData();
        for (int i = 0; i < 4; ++i) {
            CoinEffect* piece = board.Drop(1 + i, {0.3f * static_cast<float>(i) - 0.6f, 0.1f * run, 0.05f});
            ASSERT_NE(piece, nullptr);
            // insert reports false for an id already seen in this or an earlier run.
            EXPECT_TRUE(ids.insert(piece->coinData.id).second) << piece->coinData.id;
        }
        board.Step();
        // The board grows by four each run: 4, 8, then 12.
        EXPECT_EQ(board.save->savedCoins.size(), ids.size());
        EXPECT_EQ(board.playField->GetComponentsInChildren<CoinEffect>().size(), ids.size());
        board.save->saveCoinData();
        RestartBoard();
    }
    board.save->loadSavedCoinData();
    EXPECT_EQ(board.save->savedCoins.size(), 12u);
}

TEST_F(SaveManagerTest, AnUnreadableSaveIsDeletedWithAWarningAndTheBoardStartsEmpty) {
    PrefsStore::SetString(SaveManager::StorageKey(), "not base64 at all!");
    board.save->loadSavedCoinData();
    EXPECT_TRUE(board.log.Contains(Debug::Level::Warning,
                                   "Unable to deserialize data for key, deleting: Main_CoinSaveData"));
    // With the key gone, the next start finds no save and does not stumble over the same text
    // again.
    EXPECT_FALSE(PrefsStore::HasKey(SaveManager::StorageKey()));
    EXPECT_TRUE(board.save->savedCoins.empty());
    EXPECT_TRUE(board.playField->GetComponentsInChildren<CoinEffect>().empty());
}

TEST_F(SaveManagerTest, AnEmptyBoardSavesAnEmptyMapThatTheNextStartFindsEmpty) {
    board.save->ClearAll();
    // An emptied board is stored as an empty map, which is not the same as having no key.
    EXPECT_TRUE(PrefsStore::HasKey(SaveManager::StorageKey()));
    RestartBoard();
    board.save->loadSavedCoinData();
    EXPECT_TRUE(board.save->savedCoins.empty());
    // What the board start then does: a preset.
    board.save->LoadPreCoins();
    EXPECT_GE(board.playField->GetComponentsInChildren<CoinEffect>().size(), 40u);
}

TEST_F(SaveManagerTest, APresetTakesItsIdsInOrderBottomToTopStackByStack) {
    // An amount counts the pieces on top of the bottom one, so 0, 2 and 1 make stacks of 1, 3 and
    // 2: six pieces.
    PreCoinData layout;
    layout.list = {{-1.0f, 0.0f, 0.025f, 0.0f, 0.0f, 1.0f, 0.0f, 0},
                   {0.0f, 0.5f, 0.025f, 0.0f, 0.0f, 0.8f, 0.6f, 2},
                   {0.5f, -0.5f, 0.025f, 0.0f, 0.0f, 1.0f, 0.0f, 1}};
    board.save->preCoinData = {layout};
    // Rehearses the draws of LoadPreCoins: one for choosing the layout, even from a list of one,
    // then the ids. Seeding with 7 again replays them, so an extra draw ahead of the ids would
    // shift the sequence and fail the test.
    Random::Seed(7);
    Random::Range(0, 1);
    const std::vector<int> expected = board.wallet().ResetAllCoin(6);
    ASSERT_EQ(expected.size(), 6u);
    Random::Seed(7);
    board.save->LoadPreCoins();

    // Children in creation order: the bottom piece first, then the ones on it.
    std::vector<CoinEffect*> pieces = board.playField->GetComponentsInChildren<CoinEffect>();
    ASSERT_EQ(pieces.size(), 6u);
    const int stackOf[] = {0, 1, 1, 1, 2, 2};
    float height = 0.0f;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_EQ(pieces[i]->coinID, expected[i]);
        const PreCoinPos& stack = layout.list[static_cast<std::size_t>(stackOf[i])];
        // Each stack starts again from its own base height.
        if (i == 0 || stackOf[i] != stackOf[i - 1]) height = 0.0f;
        EXPECT_NEAR(pieces[i]->transform()->localPosition().z, stack.z + height, 1e-5f);
        // A piece lies on the summed thickness of those below it. Above a plain coin of 0.05, the
        // second piece is expected at 0.025 + 0.05 = 0.075.
        height += board.resources->TemplateHeight(expected[i]);
        const Quaternion q = pieces[i]->transform()->localRotation();
        // The layout's rw feeds the quaternion's z and its rz feeds w. Pairing them by name would
        // turn the pieces.
        EXPECT_FLOAT_EQ(q.z, stack.rw);
        EXPECT_FLOAT_EQ(q.w, stack.rz);
        // Counted on the court and registered in the save at once.
        EXPECT_EQ(board.save->savedCoins.count(pieces[i]->coinData.id), 1u);
    }
    int counted = 0;
    for (int n : board.wallet().useCoinAmount)
        counted += n;
    EXPECT_EQ(counted, 6);
}

TEST_F(SaveManagerTest, TheShippedPresetsLayOutFortyToNinetyPiecesOnTheTable) {
    ASSERT_GE(board.save->preCoinData.size(), 3u);
    for (const PreCoinData& layout : board.save->preCoinData) {
        int pieces = 0;
        for (const PreCoinPos& stack : layout.list) {
            // The bottom piece is not part of amount, so the limit of 2 below means stacks of
            // three at most.
            pieces += stack.amount + 1;
            EXPECT_LE(stack.amount, 2);
            // On the table, between its front edge and the retracted pusher's face.
            EXPECT_GT(stack.x, -1.6f);
            EXPECT_LT(stack.x, 0.9f);
            EXPECT_LT(std::abs(stack.y), 1.5f);
        }
        EXPECT_GE(pieces, 40);
        EXPECT_LE(pieces, 90);
    }
}

}  // namespace
