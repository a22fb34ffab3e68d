/*
 * Checks what item pieces do once they are won or queued on a full board with its controller. The
 * wall and shake tests call the panels' AddUseItem and then read the wallet's timers beside the
 * state of the bumpers or effects. Time comes from a fake clock, so remaining seconds can be
 * compared exactly. The last test queues rewards through the controller and reads the pieces that
 * reach the board.
 */
#include <gtest/gtest.h>

#include "board/Bumpers.h"
#include "board/EffectsManager.h"
#include "fixtures/board_controller/BoardControllerWorld.h"
#include "menus/ShakeItemPanel.h"
#include "menus/WallItemPanel.h"

namespace {

class ItemPiecesTest : public BoardControllerWorld {
protected:
    ItemPiecesTest() {
        BuildBoard();
        wall = GameObject::Create("Bumpers")->AddComponent<Bumpers>();
        effects = GameObject::Create("EffectsManager")->AddComponent<EffectsManager>();
        // The controller gets both references before a frame runs, and every test starts after
        // that frame.
        manager->bumperWall = wall;
        manager->effectsManager = effects;
        Step();
    }

    Bumpers* wall = nullptr;
    EffectsManager* effects = nullptr;
};

TEST_F(ItemPiecesTest, WonWallPieceStartsTheWallOrAddsAPeriodToWhatIsLeft) {
    const int owned = wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM);
    const bool free = wallet().IsItemCanFreeUse(CoinCtrl::WALL_ITEM);

    WallItemPanel::AddUseItem();
    EXPECT_TRUE(wall->isOpenWall);
    EXPECT_EQ(wallet().GetItemCDOverTime(CoinCtrl::WALL_ITEM), 50);

    // Of the 50 seconds, 12 are left after 38, and the second piece adds a full period: 12 + 50 =
    // 62.
    fakeClock.clock().Advance(38.0);  // 12 s of wall time left
    WallItemPanel::AddUseItem();
    EXPECT_EQ(wallet().GetItemCDOverTime(CoinCtrl::WALL_ITEM), 62);

    EXPECT_EQ(wallet().GetItemCanUseAmount(CoinCtrl::WALL_ITEM), owned) << "a won piece spends no use";
    EXPECT_EQ(wallet().IsItemCanFreeUse(CoinCtrl::WALL_ITEM), free);
}

TEST_F(ItemPiecesTest, WonShakePieceShakesAtOnceEvenDuringTheCooldown) {
    wallet().AddItemCanUseAmount(CoinCtrl::SHAKE_ITEM, 1);
    // Using the item starts the cooldown that the won piece has to ignore. The remaining time is
    // read after the clock has moved, and must be the same after the shake.
    wallet().UseItem(CoinCtrl::SHAKE_ITEM);
    fakeClock.clock().Advance(5.0);
    ASSERT_TRUE(wallet().IsInItemCD(CoinCtrl::SHAKE_ITEM));
    const int cooldownLeft = wallet().GetItemCDOverTime(CoinCtrl::SHAKE_ITEM);

    ShakeItemPanel::AddUseItem();

    EXPECT_TRUE(effects->IsInvoking()) << "the earth shake is under way";
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u) << "one big piece";
    EXPECT_EQ(pieces[0]->coinSize, 10);
    EXPECT_EQ(wallet().GetItemCDOverTime(CoinCtrl::SHAKE_ITEM), cooldownLeft) << "the cooldown is left alone";
}

TEST_F(ItemPiecesTest, ItemDropsOfTheRewardsGoIntoOneBatch) {
    manager->PopWallCoin(1);
    manager->PopShakeCoin(1);
    manager->PopNickelCoin(1);
    manager->PopEggCoin(1);
    manager->PopMouseCoin(1);
    manager->PopExp1Coin(1);
    manager->PopExp2Coin(1);
    manager->PopSlotCoin(1);
    manager->PopKey(5, 1);
    manager->StartPopItem();
    StepSeconds(3.0);

    // The ids stand in the order of the calls above, so the test covers the order of the batch as
    // well as its content. The key comes last: level 5 is id 73.
    const int expectedIds[] = {37, 38, 39, 40, 74, 75, 76, 77, 73};
    const auto pieces = Pieces();
    // The sizes must match before the loop, which uses the index of a piece to read expectedIds.
    ASSERT_EQ(pieces.size(), std::size(expectedIds));
    for (size_t i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i]->coinID, expectedIds[i]);
}

}  // namespace
