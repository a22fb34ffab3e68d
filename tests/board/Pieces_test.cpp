/*
 * Covers single pieces from template to removal. Resources builds a piece from its catalogue id,
 * the board fixture drops it and gives it its ids, and TryGetReward pays what it stands for into
 * the wallet. SetDied and DeleteSelf then take the piece out of the court counts and the save
 * records. Most expectations are differences measured around one call, because wallet and board
 * live on between the cases of a loop. The landing sound tests feed contacts straight to the piece
 * and read back what a silent device was asked to play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PieceBoard.h"
#include "board/PieceIds.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudio.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "ui/AudioManager.h"

namespace {

// The list has 77 entries, but ids 54 to 65 have no template, so 77 - 12 = 65 ids can become
// pieces.
bool IsUnused(int coinID) {
    return coinID >= 54 && coinID <= 65;
}

// Whatever no range claims is a regular coin: 1 to 9, but also 35, 36, 41 and 66 to 68. The two
// fruit ranges hold 24 and 12 ids, which matches the 36 fruits mapped further down.
Effect ExpectedEffect(int coinID) {
    if ((coinID >= 10 && coinID <= 33) || (coinID >= 42 && coinID <= 53)) return Effect::Fruit;
    if (coinID >= 69 && coinID <= 73) return Effect::keyCoin;
    if (coinID == 34) return Effect::SuperShake;
    if (coinID == 37 || coinID == 38 || coinID == 39 || coinID == 40 || coinID >= 74) return Effect::itemCoin;
    return Effect::RegularCoin;
}

class PiecesTest : public ::testing::Test {
protected:
    // The flag is static and outlives a test, so it is cleared on both sides; a value left at true
    // would make coins queue rewards in later tests.
    PiecesTest() { GameMain::IsMoneyUser = false; }
    ~PiecesTest() override { GameMain::IsMoneyUser = false; }

    PieceBoard board;
};

TEST_F(PiecesTest, EveryCatalogueIdWithAPieceBuildsACompleteTemplate) {
    // The loop bound below relies on this size, so a changed list stops the test here.
    ASSERT_EQ(board.resources->allCoinsPrefabs.size(), 77u);
    for (int coinID = 1; coinID <= 77; ++coinID) {
        SCOPED_TRACE("coin id " + std::to_string(coinID));
        EXPECT_EQ(board.resources->HasTemplate(coinID), !IsUnused(coinID));
        if (IsUnused(coinID)) continue;
        GameObject* piece = board.resources->CreatePiece(coinID, board.playField->transform());
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->tag(), "MyCoin");
        EXPECT_NE(piece->GetComponent<Rigidbody>(), nullptr);
        EXPECT_NE(piece->GetComponent<Collider>(), nullptr);
        EXPECT_NE(piece->GetComponent<MeshRenderer>(), nullptr);
        const CoinEffect* effect = piece->GetComponent<CoinEffect>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->typeOfCoin, ExpectedEffect(coinID));
        // A piece needs this flag to sound on landing; the last landing test clears it and expects
        // silence.
        EXPECT_TRUE(effect->alreadyOnPlayField);
        // Keys carry their glow, switched off until the key is on the board.
        EXPECT_EQ(static_cast<bool>(effect->effectObj), effect->typeOfCoin == Effect::keyCoin);
        if (effect->effectObj) {
            EXPECT_FALSE(effect->effectObj->activeSelf());
        }
    }
    // This must stay ahead of the next two calls, since asking for id 60 logs an error on purpose.
    EXPECT_EQ(board.log.Count(Debug::Level::Error), 0);
    EXPECT_EQ(board.resources->CreatePiece(60, board.playField->transform()), nullptr);
    EXPECT_EQ(board.resources->CreatePiece(0, nullptr), nullptr);
    EXPECT_TRUE(board.log.Contains(Debug::Level::Error, "coin id 60"));
}

TEST_F(PiecesTest, TheBigCoinsAreTheTapCoinScaledAndStackByTheirScaledThickness) {
    EXPECT_EQ(board.resources->TemplateScale(1), Vector3::One());
    EXPECT_NEAR(board.resources->TemplateHeight(1), 0.05f, 1e-6f);
    for (int coinID : {2, 3}) {
        const Vector3 scale = board.resources->TemplateScale(coinID);
        EXPECT_GT(scale.x, 1.0f);
        // Pieces stack along their local z, so only scale.z counts: a z scale of 1.2 would give
        // 0.05 * 1.2 = 0.06.
        EXPECT_NEAR(board.resources->TemplateHeight(coinID), 0.05f * scale.z, 1e-6f);
    }
    EXPECT_GT(board.resources->TemplateScale(3).x, board.resources->TemplateScale(2).x);
    // An id without a template has no thickness and adds nothing to a stack.
    EXPECT_EQ(board.resources->TemplateHeight(60), 0.0f);
}

TEST_F(PiecesTest, FruitIdsMapBothWays) {
    struct Case {
        int coinID, fruitID;
    };
    // These are the ends of both ranges. Coins 10 to 33 are fruits 1 to 24 (minus 9), and coins 42
    // to 53 are fruits 25 to 36 (minus 17); 33 and 42 are neighbours as fruits though not as
    // coins.
    for (Case c : {Case{42, 25}, Case{33, 24}, Case{10, 1}, Case{53, 36}}) {
        EXPECT_EQ(PieceIds::FruitOfCoin(c.coinID), c.fruitID);
        EXPECT_EQ(PieceIds::CoinOfFruit(c.fruitID), c.coinID);
    }
    for (int fruit = 1; fruit <= 36; ++fruit)
        EXPECT_EQ(PieceIds::FruitOfCoin(PieceIds::CoinOfFruit(fruit)), fruit);
}

TEST_F(PiecesTest, WinningAFruitCollectsThatFruit) {
    for (int coinID : {10, 33, 42}) {
        CoinEffect* piece = board.Drop(coinID);
        piece->TryGetReward();
        // IsLockFruit answers true once the fruit has been won, whatever its name suggests.
        EXPECT_TRUE(board.wallet().IsLockFruit(PieceIds::FruitOfCoin(coinID))) << coinID;
    }
    EXPECT_EQ(board.wallet().GetCollectFruitAmount(), 3);
}

TEST_F(PiecesTest, ARegularCoinPaysItsRewardOnlyInTheMoneyModel) {
    struct Case {
        bool moneyModel;
        int rewardID;
        bool queued;
    };
    // Only the money model with a reward id above 0 queues anything; the coin's experience is paid
    // in all three cases.
    for (Case c : {Case{false, 6, false}, Case{true, 0, false}, Case{true, 6, true}}) {
        SCOPED_TRACE(std::to_string(c.moneyModel) + " reward " + std::to_string(c.rewardID));
        GameMain::IsMoneyUser = c.moneyModel;
        CoinEffect* piece = board.Drop(1);
        // Drop has already given the coin its ids, so this puts the case's reward in place of the
        // one it got.
        piece->UpdateCoinID(1, c.rewardID, 0);
        const int expBefore = board.wallet().curExp;
        const std::size_t queuedBefore = board.wallet().rewardCacheList.size();
        piece->TryGetReward();
        EXPECT_EQ(board.wallet().curExp, expBefore + board.wallet().GetCoinExp(1));
        EXPECT_EQ(board.wallet().rewardCacheList.size(), queuedBefore + (c.queued ? 1 : 0));
        if (c.queued) {
            EXPECT_EQ(board.wallet().rewardCacheList.back(), c.rewardID);
        }
    }
}

TEST_F(PiecesTest, ItemAndKeyPiecesPayWhatTheyStandFor) {
    CoinCtrl& w = board.wallet();
    w.newLevel = 300;  // the top level never fills, so no level-up gets in the way of the sums
    ASSERT_GT(w.GetNeedExp(), 1000);
    struct Case {
        int coinID;
        int coins, exp, slotChances, level3Keys;
    };
    const Case cases[] = {
        {39, 10, 0, 0, 0}, {75, 0, 15, 0, 0}, {76, 0, 30, 0, 0}, {77, 0, 0, 1, 0}, {71, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("coin id " + std::to_string(c.coinID));
        const int coins = w.curCoinAmount, exp = w.curExp, chances = w.lhjCanPlayCount;
        // A negative amount is read as no keys. A first key that moves the amount from -1 to 1
        // thus counts as one, not two.
        const int keys = std::max(0, w.GetKeyAmount(3));
        CoinEffect* piece = board.Drop(c.coinID);
        piece->TryGetReward();
        EXPECT_EQ(w.curCoinAmount - coins, c.coins);
        // The piece's own experience comes on top of what its coin id gives: id 75 adds 15 plus
        // GetCoinExp(75).
        EXPECT_EQ(w.curExp - exp, c.exp + w.GetCoinExp(c.coinID));
        EXPECT_EQ(w.lhjCanPlayCount - chances, c.slotChances);
        EXPECT_EQ(std::max(0, w.GetKeyAmount(3)) - keys, c.level3Keys);
    }
}

TEST_F(PiecesTest, RemovingAPieceReleasesItsCountsAndRecordAndDestroysItShortlyAfter) {
    CoinEffect* piece = board.Drop(4);
    const int rewardID = piece->rewardID;
    ASSERT_GT(rewardID, 0);
    // Counts are indexed by coin id minus one, so coin 4 sits at index 3.
    EXPECT_EQ(board.wallet().useCoinAmount[3], 1);
    EXPECT_EQ(board.wallet().GetRewardAmountInCourt(rewardID), 1);
    EXPECT_EQ(board.save->savedCoins.count(piece->coinData.id), 1u);
    // The handle turns false when the object is destroyed, which a raw pointer could not show.
    Handle<GameObject> object(piece->gameObject());

    piece->SetDied();
    piece->DeleteSelf();
    piece->DeleteSelf();  // a second removal changes nothing
    // Releasing twice would leave -1 here.
    EXPECT_EQ(board.wallet().useCoinAmount[3], 0);
    EXPECT_EQ(board.wallet().GetRewardAmountInCourt(rewardID), 0);
    EXPECT_TRUE(board.save->savedCoins.empty());
    // The object outlives its removal for a moment: it is still there after 0.05 s and gone by
    // 0.15 s, while counts and record went at once.
    board.StepSeconds(0.05f);
    EXPECT_TRUE(object);
    board.StepSeconds(0.1f);
    EXPECT_FALSE(object);
}

TEST_F(PiecesTest, ANewPieceGetsItsOwnGuidAndTemplateValuesWhenItGetsItsIds) {
    CoinEffect* a = board.Drop(2);
    CoinEffect* b = board.Drop(2);
    // 32 digits and 4 dashes, grouped 8-4-4-4-12, put the dashes at 8, 13, 18 and 23.
    EXPECT_EQ(a->coinData.id.size(), 36u);
    for (std::size_t dash : {8u, 13u, 18u, 23u})
        EXPECT_EQ(a->coinData.id[dash], '-') << a->coinData.id;
    EXPECT_NE(a->coinData.id, b->coinData.id);
    EXPECT_EQ(a->coinData.coinValue, 2);
    EXPECT_EQ(a->coinData.objectName, a->gameObject()->name());
    board.Step();
    // After its first frame the record holds where the piece lies on the play field.
    a->transform()->SetLocalPosition({0.4f, -0.3f, 0.2f});
    board.Step();
    // This is the record in memory, which follows the piece by the frame; no save has been
    // requested here.
    const CoinData& stored = board.save->savedCoins.at(a->coinData.id);
    EXPECT_NEAR(stored.posX, 0.4f, 1e-5f);
    EXPECT_NEAR(stored.posY, -0.3f, 1e-5f);
    EXPECT_NEAR(stored.posZ, 0.2f, 1e-5f);
    EXPECT_EQ(stored.coinID, 2);
    EXPECT_EQ(board.save->savedCoins.size(), 2u);
}

// Landing sounds go to a silent device.
class LandingSoundTest : public PiecesTest {
protected:
    LandingSoundTest() {
        auto device = std::make_unique<NullAudio>([] { return 0.0; });
        // The raw pointer is taken before ownership moves to AudioDevice, and is good until
        // Shutdown in the destructor.
        audio = device.get();
        AudioDevice::Install(std::move(device));
        ActivationBatch batch(board.engine->world());
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        for (const char* tag : {"Floor", "PushBar", "MyCoin", "Bumpers"}) {
            GameObject* object = GameObject::Create(tag);
            object->SetTag(tag);
            surfaces.emplace_back(object->AddComponent<BoxCollider>());
        }
    }
    ~LandingSoundTest() override { AudioDevice::Shutdown(); }

    // Calls the handler directly, so no physics step is needed. A tag without a surface would
    // leave the contact's collider empty.
    void Touch(CoinEffect& piece, const std::string& tag) {
        Collision contact;
        for (const Handle<Collider>& surface : surfaces) {
            if (surface->gameObject()->CompareTag(tag)) contact.collider = surface;
        }
        piece.OnCollisionEnter(contact);
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const NullAudio::Event& e : audio->events())
            if (e.action == NullAudio::Action::Play) clips.push_back(e.clip);
        return clips;
    }

    NullAudio* audio = nullptr;
    std::vector<Handle<Collider>> surfaces;
};

TEST_F(LandingSoundTest, APiecePlaysOneLandingSoundOnItsFirstLandingOnly) {
    CoinEffect* coin = board.Drop(1);
    Touch(*coin, "Bumpers");  // not a landing
    EXPECT_TRUE(Played().empty());
    Touch(*coin, "Floor");
    Touch(*coin, "MyCoin");
    Touch(*coin, "PushBar");
    ASSERT_EQ(Played().size(), 1u);
    // The clip is one of four, so the test accepts whichever was picked.
    const std::set<std::string> drops = {"SFX/coins_drop_1", "SFX/coins_drop_2", "SFX/coins_drop_3",
                                         "SFX/coins_drop_4"};
    EXPECT_EQ(drops.count(Played()[0]), 1u) << Played()[0];

    CoinEffect* shake = board.Drop(34);
    Touch(*shake, "PushBar");
    ASSERT_EQ(Played().size(), 2u);
    // Id 34 is the SuperShake piece and has a landing clip of its own.
    EXPECT_EQ(Played()[1], "SFX/hit");

    CoinEffect* quiet = board.Drop(1);
    quiet->alreadyOnPlayField = false;
    Touch(*quiet, "Floor");
    EXPECT_EQ(Played().size(), 2u);
}

}  // namespace
