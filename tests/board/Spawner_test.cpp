/*
 * Calls the board's spawner directly and checks which pieces appear, where they start, how they
 * are tilted, and what the wallet's counts become. Each test begins with a freshly built board
 * that has run one frame. Single drops are inspected straight after the call, before another frame
 * can move the pieces. Batches are assembled first, then started, and need stepped time to fall.
 * Pieces() gives the results, and the tests rely on its order being the drop order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fixtures/board_controller/BoardControllerWorld.h"
#include "platform/store/PrefsStore.h"

namespace {

class SpawnerTest : public BoardControllerWorld {
protected:
    SpawnerTest() {
        BuildBoard();
        Step();
    }

    // World-up part of the piece's thickness axis: 1 flat, 0 on its edge.
    static float Flatness(const CoinEffect* piece) {
        // The y part of the turned unit vector is the cosine of the angle between the thickness
        // axis and world up, so a lean of 60 degrees gives 0.5. The absolute value lets either
        // face count as up.
        return std::abs((piece->transform()->rotation() * Vector3::Forward()).y);
    }
};

TEST_F(SpawnerTest, TapDropIsHeldToTheBandInFrontOfTheDropLine) {
    // The cases cover both ends of the band, its inside and both outsides. The front end is 2.0 -
    // 0.4 = 1.6, so a tap at 0.2 is pulled up to 1.6 and one at 3.5 down to 2.0, while 1.8 passes
    // unchanged.
    struct Case {
        float tapX;
        float expectedX;
    };
    // Line at x = 2, band 0.4 deep towards the front (smaller x).
    const Case cases[] = {{3.5f, 2.0f}, {2.0f, 2.0f}, {1.8f, 1.8f}, {1.6f, 1.6f}, {0.2f, 1.6f}};
    for (const Case& c : cases) {
        const Vector3 drop = spawner->TapDropPosition({c.tapX, -3.0f, 1.25f});
        EXPECT_FLOAT_EQ(drop.x, c.expectedX) << "tap x " << c.tapX;
        EXPECT_FLOAT_EQ(drop.y, 0.5f) << "drops from the spawner's height";
        EXPECT_FLOAT_EQ(drop.z, 1.25f) << "the tap's z is kept";
    }
}

TEST_F(SpawnerTest, RandomLocationsStayOnTheDropLine) {
    spawner->spawnRandomLocations = true;
    for (int i = 0; i < 200; ++i) {
        // The tap's z of 9 lies far outside the allowed 1.5, so a drop that still followed the tap
        // would fail at once.
        const Vector3 drop = spawner->TapDropPosition({0.0f, 0.0f, 9.0f});
        EXPECT_FLOAT_EQ(drop.x, kLineX);
        EXPECT_LE(std::abs(drop.z), 1.5f);
    }
}

TEST_F(SpawnerTest, TapCoinIsPlacedTiltedAroundFlatAndCountedOnTheBoard) {
    int onBoardBefore = 0;
    for (int count : wallet().useCoinAmount)
        onBoardBefore += count;

    // The tilt varies between drops, so one coin would prove little about its range.
    for (int i = 0; i < 30; ++i)
        spawner->SpawnCoin({1.0f, 0.0f, -0.7f});

    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 30u);
    int onBoard = 0;
    for (int count : wallet().useCoinAmount)
        onBoard += count;
    EXPECT_EQ(onBoard - onBoardBefore, 30) << "every tap coin counts as lying on the board";
    for (const CoinEffect* piece : pieces) {
        const Vector3 at = piece->transform()->position();
        // The tap at x = 1.0 lies in front of the band, so the coins start at its front end.
        EXPECT_NEAR(at.x, 1.6f, 1e-4f);
        EXPECT_NEAR(at.z, -0.7f, 1e-4f);
        EXPECT_GT(piece->coinID, 0);
        // Tilts of 40..129 degrees about x from on-edge leave the face at most 50 degrees from up.
        EXPECT_GE(Flatness(piece), std::sin(40.0f * 3.14159265f / 180.0f) - 1e-3f);
    }
}

TEST_F(SpawnerTest, SlotPrizePiecesTakeTheirSizeAndReserveTheirReward) {
    spawner->PopRamdomObj(4, 2);
    spawner->PopRamdomObjMaxSize(2);

    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->coinID, 4);
    EXPECT_EQ(pieces[0]->coinSize, 2);
    const Vector3 sized = pieces[0]->transform()->localScale();
    const Vector3 template2 = NormalResCtrl::sInstance->TemplateScale(2);
    EXPECT_FLOAT_EQ(sized.x, template2.x);
    EXPECT_FLOAT_EQ(sized.z, template2.z);
    // A piece may come without a reward, and then there is no reservation to check.
    if (pieces[0]->rewardID > 0) {
        EXPECT_EQ(wallet().GetRewardAmountInCourt(pieces[0]->rewardID), 1);
    }

    EXPECT_EQ(pieces[1]->coinSize, 10);
    EXPECT_FLOAT_EQ(pieces[1]->transform()->localScale().z, CoinSpawner::MaxSize.z);
    // The counts are indexed by coin id minus one: id 4 is entry 3, and id 2 from the second call
    // is entry 1.
    EXPECT_EQ(wallet().useCoinAmount[3], 1);
    EXPECT_EQ(wallet().useCoinAmount[1], 1);
}

TEST_F(SpawnerTest, SlotCashCoinLowersThePendingAmount) {
    wallet().AddLHJPopCashAmount(2);
    wallet().AddLHJPopCoinAmount(1);
    spawner->PopCashCoin();
    spawner->PopCoinCoin();
    EXPECT_EQ(wallet().lhjPopCashAmount, 1);
    EXPECT_EQ(wallet().lhjPopCoinAmount, 0);
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    // The cash piece may have size 1, 2 or 3, so only the range is checked.
    EXPECT_GE(pieces[0]->coinSize, 1);
    EXPECT_LE(pieces[0]->coinSize, 3);
    EXPECT_EQ(pieces[1]->coinSize, 0);
}

TEST_F(SpawnerTest, FruitAndSuperShakeMapToTheirCatalogueIdsWithoutReward) {
    struct Case {
        int fruitID;
        int coinID;
    };
    // These are the ends of two runs with different offsets: 1 + 9 = 10 and 24 + 9 = 33, then 25 +
    // 17 = 42 and 36 + 17 = 53. Id 34, next after the first run, belongs to the super shake.
    const Case cases[] = {{1, 10}, {24, 33}, {25, 42}, {36, 53}};
    for (const Case& c : cases)
        spawner->PopFruit(c.fruitID);
    spawner->PopSuperShake();

    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 5u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(pieces[i]->coinID, cases[i].coinID) << "fruit " << cases[i].fruitID;
    EXPECT_EQ(pieces[4]->coinID, 34);
    for (const CoinEffect* piece : pieces) {
        EXPECT_EQ(piece->rewardID, 0);
        EXPECT_NEAR(piece->transform()->position().x, kLineX, 1e-4f);
    }
}

TEST_F(SpawnerTest, BatchOfFiveDropsThreeAtOnePointAndTwoAtAnother) {
    for (int run = 0; run < 8; ++run) {
        for (CoinEffect* piece : Pieces())
            Object::DestroyImmediate(piece->gameObject());
        // Repeated ids are merged where they were first added: 2 + 1 makes three of 37, followed
        // by two of 75.
        spawner->PopItemCoin(37, 2);
        spawner->PopItemCoin(75, 2);
        spawner->PopItemCoin(37, 1);
        spawner->StartPopItem();
        StepSeconds(1.5);

        const auto pieces = Pieces();
        ASSERT_EQ(pieces.size(), 5u);
        const int expectedIds[] = {37, 37, 37, 75, 75};  // ids in the order first added
        // Rounding z to whole units lets pieces scatter a little and still count as one point, so
        // each set must end up with a single value.
        std::set<float> firstPoints, lastPoints;
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i]->coinID, expectedIds[i]);
            EXPECT_EQ(pieces[i]->rewardID, 0);
            EXPECT_GT(Flatness(pieces[i]), 0.999f) << "batch pieces fall flat";
            (i < 3 ? firstPoints : lastPoints).insert(std::round(pieces[i]->transform()->position().z));
        }
        ASSERT_EQ(firstPoints.size(), 1u);
        ASSERT_EQ(lastPoints.size(), 1u);
        EXPECT_NE(*firstPoints.begin(), *lastPoints.begin()) << "the second half falls elsewhere";
        // The flag must be down again, or the next run's batch would queue behind this one.
        EXPECT_FALSE(spawner->isPoping);
    }
}

TEST_F(SpawnerTest, BatchStartedWhileDroppingQueuesBehindAndEachDropsOnce) {
    spawner->PopItemCoin(38, 3);
    spawner->StartPopItem();
    // One frame gets the first batch under way, so the next one is started in the middle of it.
    Step();
    spawner->PopKey(2, 2);  // key of level 2 is catalogue id 70
    spawner->StartPopItem();
    spawner->StartPopItem();  // nothing assembled: nothing new queued
    StepSeconds(3.0);

    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 5u);
    const int expectedIds[] = {38, 38, 38, 70, 70};
    for (size_t i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i]->coinID, expectedIds[i]);
    EXPECT_TRUE(spawner->itemPopDictList.empty());
}

TEST_F(SpawnerTest, BatchWaitsWhileTheBoardIsClearing) {
    wallet().StartClearCourt();
    spawner->PopItemCoin(39, 2);
    spawner->StartPopItem();
    // Four seconds is well beyond the 1.5 that a batch of five is given above, so an empty board
    // means held back, not merely slow.
    StepSeconds(4.0);
    EXPECT_TRUE(Pieces().empty()) << "nothing falls into the sweep";

    wallet().EndClearCourt();
    // The waiting batch resumes by itself, with no second StartPopItem.
    StepSeconds(1.5);
    EXPECT_EQ(Pieces().size(), 2u);
}

TEST_F(SpawnerTest, SpecialCoinAlternatesEggAndMoleAtDropPointOne) {
    // The stored value decides which piece comes next. Starting from 2 the throws give 74 and then
    // 40, and the value is back at 2 afterwards.
    PrefsStore::SetInt("cur_activity_coin_ID", 2);
    spawner->ThrowSpecialCoin();
    spawner->ThrowSpecialCoin();

    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->coinID, 74);
    EXPECT_EQ(pieces[1]->coinID, 40);
    EXPECT_NEAR(pieces[0]->transform()->position().z, 0.0f, 1e-4f);
    EXPECT_EQ(PrefsStore::GetInt("cur_activity_coin_ID", 0), 2);
    EXPECT_EQ(statistics->Count("push_mole_get"), 1);
}

}  // namespace
