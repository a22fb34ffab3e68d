/*
 * Hands coin pieces to the board's catching zones and checks what each zone pays, counts and
 * removes. The fixture puts one bare zone component of each kind on a PieceBoard, and its tests
 * call OnTriggerEnter directly with a piece's collider instead of waiting for a collision. The
 * final test opens the real board scene and lets a piece fall by stepping the world. Counters that
 * may already hold something are read before the catch and compared as differences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "BoardSceneWorld.h"
#include "PieceBoard.h"
#include "board/BucketCoinCollector.h"
#include "board/CoinDestroyer.h"
#include "board/CollectBoxCheck.h"
#include "board/CollectBoxCtrl.h"
#include "board/Pusher.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"

namespace {

class ZonesTest : public ::testing::Test {
protected:
    ZonesTest() {
        // The batch stays open until the constructor's closing brace, so the box is already paused
        // when it ends.
        ActivationBatch batch(board.engine->world());
        bucket = GameObject::Create("Bucket")->AddComponent<BucketCoinCollector>();
        destroyer = GameObject::Create("Destroyer")->AddComponent<CoinDestroyer>();
        check = GameObject::Create("CollectBoxCheck")->AddComponent<CollectBoxCheck>();
        box = GameObject::Create("CollectBox")->AddComponent<CollectBoxCtrl>();
        box->paused = true;
    }

    // Dereferences without a check, so the piece passed in must carry a Collider.
    static Collider& ColliderOf(CoinEffect& piece) { return *piece.GetComponent<Collider>(); }

    PieceBoard board;
    BucketCoinCollector* bucket = nullptr;
    CoinDestroyer* destroyer = nullptr;
    CollectBoxCheck* check = nullptr;
    CollectBoxCtrl* box = nullptr;
};

TEST_F(ZonesTest, WinZonesPayAndCountAPieceLossZonesOnlyRemoveIt) {
    struct Case {
        const char* zone;
        bool won;
    };
    const std::function<void(Collider&)> enter[] = {
        [&](Collider& c) { bucket->OnTriggerEnter(c); }, [&](Collider& c) { check->OnTriggerEnter(c); },
        [&](Collider& c) { box->OnTriggerEnter(c); }, [&](Collider& c) { destroyer->OnTriggerEnter(c); }};
    // Paired with enter by index: enter[i] is the zone named in cases[i], so both lists must be
    // reordered or extended together.
    const Case cases[] = {
        {"bucket", true}, {"fixed slot zone", true}, {"collector box", true}, {"loss zone", false}};
    CoinCtrl& w = board.wallet();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].zone);
        CoinEffect* piece = board.Drop(2);
        // All passes share one board, so its counters add up. When the loss zone's turn comes,
        // piecesWon already stands at 3 and has to stay there.
        const int exp = w.curExp, won = board.board->piecesWon, lost = board.board->piecesLost;
        enter[i](ColliderOf(*piece));
        EXPECT_TRUE(piece->IsDied());
        // Slots of useCoinAmount are the piece type less one, so type 2 is counted in slot 1. It
        // must return to 0 whichever zone took the piece.
        EXPECT_EQ(w.useCoinAmount[1], 0);
        EXPECT_TRUE(board.save->savedCoins.empty());
        EXPECT_EQ(w.curExp - exp, cases[i].won ? w.GetCoinExp(2) : 0);
        EXPECT_EQ(board.board->piecesWon - won, cases[i].won ? 1 : 0);
        EXPECT_EQ(board.board->piecesLost - lost, cases[i].won ? 0 : 1);
    }
}

TEST_F(ZonesTest, APieceTouchingTheBoxThenTheBucketIsPaidOnceWithOneSlotChance) {
    CoinCtrl& w = board.wallet();
    // One HUD slot-chance step, as the box asks for it, measured on its own first.
    const int before = w.lhjCanPlayCount;
    board.menu->AddLhjCount();
    // The gain is measured, not written as a number, so the check below holds whatever one step
    // adds.
    const int perCatch = w.lhjCanPlayCount - before;

    CoinEffect* piece = board.Drop(1);
    const int exp = w.curExp, chances = w.lhjCanPlayCount;
    // The same piece goes to four zones with no engine step in between. Only the box, which comes
    // first, may pay: a second payment would make piecesWon 2, and the loss zone would make
    // piecesLost 1.
    box->OnTriggerEnter(ColliderOf(*piece));
    bucket->OnTriggerEnter(ColliderOf(*piece));
    check->OnTriggerEnter(ColliderOf(*piece));
    destroyer->OnTriggerEnter(ColliderOf(*piece));
    EXPECT_EQ(w.curExp - exp, w.GetCoinExp(1));
    EXPECT_EQ(w.lhjCanPlayCount - chances, perCatch);
    EXPECT_EQ(w.useCoinAmount[0], 0);
    EXPECT_EQ(board.board->piecesWon, 1);
    EXPECT_EQ(board.board->piecesLost, 0);
}

TEST_F(ZonesTest, TheSideWallAndObjectsThatAreNoPieceAreIgnored) {
    GameObject* wall = GameObject::Create("BumperWall");
    wall->SetTag("Bumpers");
    Collider* wallCollider = wall->AddComponent<BoxCollider>();
    Collider* rock = GameObject::Create("Rock")->AddComponent<BoxCollider>();
    // A piece tagged as the wall (the wall's own pieces) is left alone as well.
    CoinEffect* tagged = board.Drop(1);
    tagged->gameObject()->SetTag("Bumpers");
    // Three ways to be ignored: a tagged wall, an untagged object with no CoinEffect, and a real
    // piece that carries the wall's tag.
    for (Collider* other : {wallCollider, rock, &ColliderOf(*tagged)}) {
        bucket->OnTriggerEnter(*other);
        check->OnTriggerEnter(*other);
        box->OnTriggerEnter(*other);
        destroyer->OnTriggerEnter(*other);
    }
    EXPECT_FALSE(tagged->IsDied());
    EXPECT_EQ(board.board->piecesWon + board.board->piecesLost, 0);
    // The one saved coin is the tagged piece from Drop(1), so no zone took it out of the save.
    EXPECT_EQ(board.save->savedCoins.size(), 1u);
}

TEST_F(ZonesTest, ZonesWorkWithoutABoardController) {
    CoinEffect* piece = board.Drop(1);
    Object::DestroyImmediate(board.board->gameObject());
    // Makes sure the controller is really gone; otherwise the catch below would not show that a
    // zone copes with a null sInstance.
    ASSERT_EQ(CoinManager::sInstance, nullptr);
    bucket->OnTriggerEnter(ColliderOf(*piece));
    EXPECT_TRUE(piece->IsDied());
    EXPECT_EQ(board.wallet().useCoinAmount[0], 0);
}

// The board scene's fixed slot zone lies under the middle of the front edge, below the moving box's
// path: a piece that drops there while the box is elsewhere still earns its slot chance, once.
TEST(ZonesOfTheBoardScene, APieceDroppingIntoTheFixedSlotZoneIsWonWithOneSlotChance) {
    BoardSceneWorld world;
    ASSERT_TRUE(world.Open("Theme1"));
    CoinManager* board = CoinManager::sInstance;
    ASSERT_TRUE(board && board->collectBox && board->pushBar && NormalResCtrl::sInstance);
    // An empty, still board with the box parked at its end, so nothing else is won meanwhile.
    board->collectBox->paused = true;
    board->pushBar->Stop();
    board->ClearCoinObj();
    world.Step();
    // The piece below falls at z 0, so a box more than 0.6 away along z is kept clear of its path.
    ASSERT_GT(std::abs(board->collectBox->transform()->position().z), 0.6f);
    CoinCtrl& w = *CoinCtrl::sInstance;
    // Both chance counters are added up, so the result does not depend on which one receives the
    // grant.
    const int granted = w.lhjCanPlayCount + w.lhjLifePlayCount;
    const int won = board->piecesWon;

    GameObject* piece = NormalResCtrl::sInstance->CreatePiece(1, board->coinPlayField->transform());
    ASSERT_NE(piece, nullptr);
    piece->transform()->SetPosition({-1.86f, -0.2f, 0.0f});
    w.AddCoinOnTheCourt(1);
    // The piece may be destroyed during the second that follows. The handle can be tested for
    // that, where a plain pointer would dangle, and the check below accepts either a vanished
    // piece or a dead one.
    Handle<CoinEffect> effect(piece->GetComponent<CoinEffect>());
    effect->UpdateCoinID(1, 0, 0);
    world.StepSeconds(1.0f);

    EXPECT_TRUE(!effect || effect->IsDied());
    EXPECT_EQ(board->piecesWon - won, 1);
    EXPECT_EQ(board->piecesLost, 0);
    EXPECT_EQ(w.lhjCanPlayCount + w.lhjLifePlayCount - granted, 1);
}

}  // namespace
