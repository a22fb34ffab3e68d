#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ScriptedAttribution.h"
#include "fixtures/board_controller/BoardControllerWorld.h"
#include "platform/outside/StoreSimulator.h"
#include "shop/CShopItemData.h"
#include "shop/IAPManager.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

// Pack 1 is 100 coins, pack 6 ten slot spins, pack 18 250 coins.
constexpr const char* kCoins100 = "coinpusher.pack01";
constexpr const char* kSpins10 = "coinpusher.pack06";
constexpr const char* kCoins250 = "coinpusher.pack18";

// The purchase manager on a store simulator that keeps its file in a folder of the test, with the
// wallet, tables and a memory store that a restart reopens (dropping what the frame had not committed).
class IAPManagerTest : public BoardControllerWorld {
protected:
    IAPManagerTest() {
        auto attributionDouble = std::make_unique<ScriptedAttribution>();
        attribution = attributionDouble.get();
        OutsideServices::InstallAttribution(std::move(attributionDouble));
        Start();
    }

    // One start of the game: a store on the saved file and a fresh manager.
    void Start(StoreSimulator::Config config = {}) {
        // Quick answers, unless the case is about a slow store.
        if (config.delaySeconds == StoreSimulator::Config{}.delaySeconds) config.delaySeconds = 0.1;
        auto simulator = std::make_unique<StoreSimulator>(config, StoreFile());
        storeSim = simulator.get();
        OutsideServices::InstallStore(std::move(simulator));
        restored.clear();
        manager = IAPManager::Instance();
        manager->init([this](const std::string& product) { restored.push_back(product); });
        StepSeconds(0.3);
    }
    // The game is killed: whatever the frame had not committed is gone; the store keeps its file.
    void KillAndRestart(StoreSimulator::Config config = {}) {
        Object::DestroyImmediate(manager->gameObject());
        OutsideServices::InstallStore(nullptr);
        PrefsStore::Abandon();
        store.Reopen();
        CoinCtrl::Init();
        Start(config);
    }

    // The player asks for a product and confirms it on the store's sheet.
    void Buy(const std::string& product) {
        Ask(product);
        storeSim->PressConfirm();
    }
    void Ask(const std::string& product) {
        manager->iap(
            product, [this, product] { successes.push_back(product); },
            [this, product](PurchaseFailure why) {
                failures.push_back(product);
                failureKinds.push_back(why);
            });
    }

    fs::path StoreFile() const { return folder.Path() / "store.json"; }
    int Coins() { return wallet().curCoinAmount; }

    TempDirectory folder;
    ScriptedAttribution* attribution = nullptr;
    StoreSimulator* storeSim = nullptr;
    IAPManager* manager = nullptr;
    std::vector<std::string> successes, failures, restored;
    std::vector<PurchaseFailure> failureKinds;
};

TEST_F(IAPManagerTest, ABoughtPackIsGrantedOnceBeforeTheStoreHearsCompleteAndReported) {
    const int before = Coins();
    Buy(kCoins100);
    EXPECT_TRUE(manager->IsPurchase);
    ASSERT_EQ(storeSim->Unfinished().size(), 1u) << "paid at once, held by the store until answered";
    const std::string transaction = storeSim->Unfinished().front().transactionId;

    StepSeconds(0.3);
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(successes, std::vector<std::string>{kCoins100});
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(manager->IsPurchase);
    EXPECT_TRUE(storeSim->Unfinished().empty());
    EXPECT_TRUE(IAPManager::IsGranted(transaction));
    EXPECT_EQ(PrefsStore::GetInt("user_has_pay_goods", 0), 1);
    const std::vector<std::string> reports = {
        std::string("j005:0:") + kCoins100 + "::1",
        std::string("j005:1:") + kCoins100 + ":" + transaction + ":1",
        std::string("p001:1:") + kCoins100 + "::1",
    };
    EXPECT_EQ(statistics->purchaseReports, reports);
    EXPECT_EQ(attribution->events, std::vector<std::string>{"self_buy"});
    EXPECT_EQ(statistics->Count("push_coins_get"), 1);
}

// The store charges only what the player confirms on its sheet; a cancel is told apart from a failure,
// so the shop can say that nothing was charged.
TEST_F(IAPManagerTest, OnlyAConfirmedPurchaseIsPaidAndACancelChargesNothing) {
    const int before = Coins();
    Ask(kCoins100);
    StepSeconds(2);
    EXPECT_EQ(storeSim->AwaitingConfirmation(), 1u) << "the store waits for the player";
    EXPECT_TRUE(storeSim->Unfinished().empty()) << "nothing is paid before the answer";
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(manager->IsPurchase);

    storeSim->PressCancel();
    StepSeconds(0.1);
    EXPECT_EQ(storeSim->AwaitingConfirmation(), 0u);
    EXPECT_TRUE(storeSim->Unfinished().empty());
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(failureKinds, std::vector<PurchaseFailure>{PurchaseFailure::Cancelled});
    EXPECT_TRUE(successes.empty());
    EXPECT_FALSE(manager->IsPurchase);
    EXPECT_EQ(statistics->purchaseReports.size(), 1u) << "only the start is reported";

    // Two asked at once come up one after the other; each answer goes to its own purchase.
    failureKinds.clear();
    Ask(kCoins100);
    Ask(kCoins250);
    EXPECT_EQ(storeSim->AwaitingConfirmation(), 2u);
    storeSim->PressConfirm();
    storeSim->PressCancel();
    StepSeconds(0.5);
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(successes, std::vector<std::string>{kCoins100});
    EXPECT_EQ(failures.back(), kCoins250);
    EXPECT_EQ(failureKinds, std::vector<PurchaseFailure>{PurchaseFailure::Cancelled});
}

TEST_F(IAPManagerTest, StoreBehavioursEachEndWithTheGoodsOnceOrNotAtAll) {
    struct Case {
        const char* name;
        StoreSimulator::Config config;
        double waitSeconds;
        int coins;
        int successes;
        int failures;
        PurchaseFailure failure = PurchaseFailure::Unavailable;
    };
    const Case cases[] = {
        {"declined", {.failPurchases = true}, 1.0, 0, 0, 1, PurchaseFailure::Declined},
        {"answered twice", {.answerTwice = true}, 1.0, 100, 1, 0},
        {"slow", {.delaySeconds = 3.0}, 4.0, 100, 1, 0},
        {"never ready", {.ready = false}, 1.0, 0, 0, 1, PurchaseFailure::Unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KillAndRestart(c.config);
        if (c.config.delaySeconds > 1.0) StepSeconds(c.config.delaySeconds);
        successes.clear();
        failures.clear();
        failureKinds.clear();
        statistics->purchaseReports.clear();
        const int before = Coins();
        Buy(kCoins100);
        if (c.config.delaySeconds > 1.0) {
            StepSeconds(1.0);
            EXPECT_EQ(Coins(), before) << "nothing before the store answers";
        }
        StepSeconds(c.waitSeconds);
        EXPECT_EQ(Coins(), before + c.coins);
        EXPECT_EQ(static_cast<int>(successes.size()), c.successes);
        EXPECT_EQ(static_cast<int>(failures.size()), c.failures);
        EXPECT_FALSE(manager->IsPurchase);
        EXPECT_TRUE(storeSim->Unfinished().empty());
        if (c.coins == 0) {
            EXPECT_EQ(statistics->purchaseReports.size(), 1u) << "only the start is reported";
            EXPECT_EQ(failureKinds, std::vector<PurchaseFailure>{c.failure});
        }
    }
}

TEST_F(IAPManagerTest, APurchaseFinishedOnlyAtTheNextStartIsGrantedThenByItsProduct) {
    KillAndRestart({.finishAtNextStart = true});
    const int before = Coins();
    Buy(kCoins250);
    StepSeconds(2);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(successes.empty());

    KillAndRestart();
    EXPECT_EQ(Coins(), before + 250);
    EXPECT_EQ(restored, std::vector<std::string>{kCoins250});
    EXPECT_TRUE(successes.empty()) << "the screen that asked is gone";
    EXPECT_TRUE(storeSim->Unfinished().empty());

    KillAndRestart();
    EXPECT_EQ(Coins(), before + 250) << "and never again";
}

TEST_F(IAPManagerTest, AKillBetweenTheReportAndTheAnswerGrantsExactlyOnceAtTheNextStart) {
    const int before = Coins();
    Buy(kCoins100);
    // The store's file as it stands while the purchase is paid but not yet answered.
    const fs::path unanswered = folder.Path() / "unanswered.json";
    fs::copy_file(StoreFile(), unanswered);
    StepSeconds(0.3);
    ASSERT_EQ(Coins(), before + 100);

    // The answer never reached the store: it reports the purchase again at the next start.
    fs::copy_file(unanswered, StoreFile(), fs::copy_options::overwrite_existing);
    KillAndRestart();
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_TRUE(restored.empty()) << "a granted transaction is only answered again";
    EXPECT_TRUE(storeSim->Unfinished().empty());
}

TEST_F(IAPManagerTest, AKillRightAfterTheAnswerKeepsTheGoods) {
    const int before = Coins();
    Buy(kCoins100);
    // The answer goes out and the game dies before its frame would have been committed.
    storeSim->Pump(1e9);
    ASSERT_TRUE(storeSim->Unfinished().empty());
    KillAndRestart();
    EXPECT_EQ(Coins(), before + 100);
}

TEST_F(IAPManagerTest, OverlappingPurchasesEachRunTheirOwnCallbacks) {
    const int coins = Coins();
    const int spins = wallet().lhjCanPlayCount;
    Buy(kSpins10);
    Buy(kCoins100);
    Buy(kCoins100);
    StepSeconds(0.5);
    EXPECT_EQ(successes, (std::vector<std::string>{kSpins10, kCoins100, kCoins100}));
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_GE(wallet().lhjCanPlayCount, spins + 9) << "ten spins, one perhaps started at once";
    EXPECT_FALSE(manager->IsPurchase);
}

TEST_F(IAPManagerTest, AProductTheShopDoesNotSellStaysWithTheStore) {
    manager->SetGrantAction([](const std::string&) { return false; });
    const int before = Coins();
    Buy(kCoins100);
    StepSeconds(0.5);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(storeSim->Unfinished().size(), 1u);
}

}  // namespace
