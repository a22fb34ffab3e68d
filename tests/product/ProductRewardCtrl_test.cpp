/*
 * Runs the prize wheel's and the sign-in's rules without a screen, with the stored preferences as
 * both input and result. A test typically writes the counters it needs, calls ProductRewardCtrl
 * once or in a loop, and reads back the counters, the stock and the returned prizes. Spins go
 * through DecideSpin, which picks the field and pays it in the same call, and sign-ins go through
 * TakeSignReward. The last tests cover the player's name and the ticker line that FloatMsg builds
 * from it.
 */
#include "product/ProductRewardCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CoreTestContext.h"
#include "core/DataMgr.h"
#include "core/GameMain.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "platform/clock/Random.h"
#include "platform/store/PrefsStore.h"
#include "product/FloatMsg.h"
#include "ui/LanguageCtrl.h"

namespace {

// The product-prize state on the shipped tables, with the texts, the wallet and the reward pools it reads.
class ProductState : public ::testing::Test {
protected:
    // ProductRewardCtrl comes last because it reads what the three before it set up. Its singleton
    // exists only after Init, so the pointer is taken here and not where the member is declared.
    void SetUp() override {
        LanguageCtrl::Init();
        CoinCtrl::Init();
        DataMgr::Init();
        ProductRewardCtrl::Init();
        ctrl = ProductRewardCtrl::sInstance;
        ASSERT_NE(ctrl, nullptr);
    }
    // GetUseAmount gives the pieces of stock still left and goes down by one when a field is paid.
    // The stored product_use_amount keys run the other way and count what was handed out.
    static int Stock(int productID) { return ProductRewardCtrl::sInstance->FindProduct(productID)->GetUseAmount(); }

    CoreTestContext context;
    ProductRewardCtrl* ctrl = nullptr;
};

TEST_F(ProductState, AFreshInstallCanSignSpinAndBeForcedAtOnce) {
    EXPECT_EQ(PrefsStore::GetInt("product_active_day"), 1);
    EXPECT_EQ(PrefsStore::GetInt("force_show_pd_count"), 5);
    EXPECT_TRUE(ctrl->IsFreeSpin());
    EXPECT_TRUE(ctrl->IsCanSign());
    EXPECT_EQ(ctrl->GetToSignIndex(), 0);
    // Everything else needed for a forced show is in place here, so the money-user flag alone
    // makes the difference between this check and the one after it.
    EXPECT_FALSE(ProductRewardCtrl::IsCanForceShow()) << "an ordinary player is never forced";
    GameMain::IsMoneyUser = true;
    EXPECT_TRUE(ProductRewardCtrl::IsCanForceShow());
}

TEST_F(ProductState, ForcedShowsNeedSomethingToTakeAndShowsLeft) {
    GameMain::IsMoneyUser = true;
    struct Case {
        // Of dailySpins, 2 means the free spin is left, 1 means the advert spin and 0 none. The
        // sign-in is open while signDay is below activeDay, so 0 and 1 can sign and 1 and 1
        // cannot.
        int forceCount, dailySpins, signDay, activeDay;
        bool expect;
    };
    const Case cases[] = {
        {5, 2, 0, 1, true},   // free spin and sign-in
        {1, 1, 1, 1, true},   // the advert spin alone
        {5, 0, 0, 1, true},   // the sign-in alone
        {5, 0, 1, 1, false},  // nothing left today (extra spins do not force)
        {0, 2, 0, 1, false},  // no forced shows left
    };
    // Three extra spins are in stock for all the cases, which lets the fourth one show that they
    // do not count as a reason to force the screen.
    PrefsStore::SetInt("product_reward_spin_count2", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forceCount << " " << c.dailySpins << " " << c.signDay);
        PrefsStore::SetInt("force_show_pd_count", c.forceCount);
        PrefsStore::SetInt("product_reward_spin_count", c.dailySpins);
        PrefsStore::SetInt("product_sign_day", c.signDay);
        PrefsStore::SetInt("product_active_day", c.activeDay);
        EXPECT_EQ(ProductRewardCtrl::IsCanForceShow(), c.expect);
    }
    // With the key gone the count is taken as 3 and one use stores 2. This default differs from
    // the 5 that a fresh install writes.
    PrefsStore::DeleteKey("force_show_pd_count");
    ProductRewardCtrl::UseForceCount();
    EXPECT_EQ(PrefsStore::GetInt("force_show_pd_count"), 2) << "a count never stored reads as 3";
}

TEST_F(ProductState, AnExtraSpinIsSpentBeforeTheAdvertSpinButNotBeforeTheFreeOne) {
    struct Case {
        int daily, extra, dailyAfter, extraAfter;
    };
    // The order is free spin, extra spin, advert spin. With 2 daily and 3 extra the free one goes
    // first and leaves 1 and 3. With 1 and 1 the extra one goes and leaves 1 and 0. With nothing
    // left, both counters stay at 0 and do not turn negative.
    const Case cases[] = {{2, 0, 1, 0}, {2, 3, 1, 3}, {1, 1, 1, 0}, {1, 0, 0, 0}, {0, 2, 0, 1}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.daily << " " << c.extra);
        PrefsStore::SetInt("product_reward_spin_count", c.daily);
        PrefsStore::SetInt("product_reward_spin_count2", c.extra);
        ctrl->OnUseSpinCount();
        EXPECT_EQ(PrefsStore::GetInt("product_reward_spin_count"), c.dailyAfter);
        EXPECT_EQ(ctrl->GetRewardSpinCount(), c.extraAfter);
    }
}

TEST_F(ProductState, AfterTheFourteenthSignInTheSecondWeekRepeats) {
    for (int day = 0; day < ProductRewardCtrl::MAX_SIGN_DAY; ++day) {
        ASSERT_TRUE(ctrl->IsCanSign()) << day;
        EXPECT_EQ(ctrl->TakeSignReward().productID, ctrl->GetSignProduct(day));
        EXPECT_FALSE(ctrl->IsCanSign()) << "once a day";
        // Moves on to the next game day. Without it IsCanSign would stay false and the next round
        // would stop at its first check.
        ctrl->RefreshDay();
    }
    // The counters fall back by a week instead of running on: the sign day reads 7 and the active
    // day 8, so the next sign-in is index 7, the first day of the second week.
    EXPECT_EQ(ctrl->GetSignDay(), 7);
    EXPECT_EQ(PrefsStore::GetInt("product_active_day"), 8);
    EXPECT_EQ(ctrl->GetToSignIndex(), 7);
    EXPECT_EQ(context.statistics().Count("checkin"), ProductRewardCtrl::MAX_SIGN_DAY);
}

TEST_F(ProductState, ACashSignInDayCreditsRewardEightySevenOnce) {
    const int cashDay = static_cast<int>(std::find_if(ctrl->signDataList.begin(), ctrl->signDataList.end(),
                                                      [](const CSignData& d) { return d.productID == 7; }) -
                                         ctrl->signDataList.begin());
    ASSERT_LT(cashDay, ProductRewardCtrl::MAX_SIGN_DAY);
    // Puts the player on the first cash day with that day still unsigned: cashDay sign-ins are
    // done and the active day is one ahead.
    PrefsStore::SetInt("product_sign_day", cashDay);
    PrefsStore::SetInt("product_active_day", cashDay + 1);
    const int before = PropCtrl::GetLifeRewardCount(87);
    const ProductReward::ProductPrize prize = ctrl->TakeSignReward();
    EXPECT_EQ(prize.zorbitID, 87);
    EXPECT_EQ(PropCtrl::GetLifeRewardCount(87), before + 1);
    // A refused sign-in returns a prize with product id 0 and leaves the reward count alone.
    EXPECT_EQ(ctrl->TakeSignReward().productID, 0) << "signed already today";
    EXPECT_EQ(PropCtrl::GetLifeRewardCount(87), before + 1);
}

TEST_F(ProductState, TheMigrationWorksOutTheStockFromThePieces) {
    struct Case {
        int gift1, gift2, use3, use1, use8, use4;
    };
    const Case cases[] = {{37, 25, 3, 7, 2, 5}, {75, 130, 6, 15, 12, 10}, {250, 400, 6, 39, 12, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gift1 << " " << c.gift2);
        // Set back to 0 for each case, so that every row is worked out anew from its pieces rather
        // than from the row before.
        PrefsStore::SetInt("product_reward_version", 0);
        PrefsStore::SetInt("iphone11_puzzle_amount", c.gift1);
        PrefsStore::SetInt("airpods_puzzle_amount", c.gift2);
        ctrl->UpdateVersion1();
        EXPECT_EQ(PrefsStore::GetInt("product_use_amount_3"), c.use3);
        EXPECT_EQ(PrefsStore::GetInt("product_use_amount_1"), c.use1);
        EXPECT_EQ(PrefsStore::GetInt("product_use_amount_8"), c.use8);
        EXPECT_EQ(PrefsStore::GetInt("product_use_amount_4"), c.use4);
        EXPECT_EQ(PrefsStore::GetInt("product_reward_version"), 1);
    }
    // These read the last row, where 250 and 400 pieces are stored. The caps stay just under the
    // full prizes of 100 and 200 pieces.
    EXPECT_EQ(ctrl->GetGift1Amount(), 99) << "pieces past the cap still show as 99";
    EXPECT_EQ(ctrl->GetGift2Amount(), 195);
}

TEST_F(ProductState, TheFirstSpinStopsOnFieldTwoAndPaysIt) {
    // Several seeds show that the first spin's field does not depend on the random draw. The
    // first-spin flag and the daily count are put back each round, since the spin uses them up.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        Random::Seed(seed);
        PrefsStore::SetInt("first_product_spin", 0);
        PrefsStore::SetInt("product_reward_spin_count", 2);
        const int stock = Stock(3);
        const int pieces = PrefsStore::GetInt("iphone11_puzzle_amount");
        const ProductReward::SpinOutcome outcome = ctrl->DecideSpin();
        EXPECT_EQ(outcome.targetIndex, ProductRewardCtrl::FIRST_SPIN_FIELD);
        ASSERT_EQ(outcome.prizes.size(), 1u);
        EXPECT_EQ(outcome.prizes[0].productID, 3);
        EXPECT_EQ(Stock(3), stock - 1);
        EXPECT_EQ(PrefsStore::GetInt("iphone11_puzzle_amount"), pieces + 10);
        EXPECT_EQ(PrefsStore::GetInt("product_reward_spin_count"), 1);
    }
}

TEST_F(ProductState, TheLuckyFieldPaysTheTwoDrawnFieldsAndOneDoubleSpin) {
    // The first spin would stop on its fixed field whatever the weights say, so it is marked as
    // done.
    PrefsStore::SetInt("first_product_spin", 1);
    // With one field left carrying weight, each spin has to stop on the lucky field. The two
    // fields it pays must still be different and not lucky, although their own weights are 0 here.
    for (CWeight& field : ctrl->spinWeightList) field.weight = 0;
    ctrl->spinWeightList[ProductRewardCtrl::LUCK_FIELD].weight = 1;
    for (std::uint64_t seed : {7u, 8u, 9u}) {
        Random::Seed(seed);
        PrefsStore::SetInt("product_reward_spin_count", 2);
        const int luckStock = Stock(ProductRewardCtrl::PRODUCT_LUCK);
        const ProductReward::SpinOutcome outcome = ctrl->DecideSpin();
        EXPECT_EQ(outcome.targetIndex, ProductRewardCtrl::LUCK_FIELD);
        ASSERT_EQ(outcome.prizes.size(), 2u);
        EXPECT_NE(outcome.prizes[0].fieldIndex, outcome.prizes[1].fieldIndex);
        for (const ProductReward::ProductPrize& prize : outcome.prizes) {
            EXPECT_NE(prize.fieldIndex, ProductRewardCtrl::LUCK_FIELD);
            EXPECT_NE(prize.productID, ProductRewardCtrl::PRODUCT_LUCK);
        }
        // The double spin takes one piece of the lucky product's stock, however many prizes it
        // pays.
        EXPECT_EQ(Stock(ProductRewardCtrl::PRODUCT_LUCK), luckStock - 1);
    }
}

TEST_F(ProductState, AFieldOutOfStockIsNeverDrawnAndPaysNothing) {
    PrefsStore::SetInt("first_product_spin", 1);
    // The key counts what was handed out, so setting it to the full amount leaves no stock.
    PrefsStore::SetInt("product_use_amount_1", ctrl->FindProduct(1)->amount);
    const int field = ctrl->GetSpinIndexByProductID(1);
    for (int i = 0; i < 200; ++i) EXPECT_NE(ctrl->GetSpinResultID(), field);
    const int pieces = PrefsStore::GetInt("iphone11_puzzle_amount");
    // Called directly, since a draw would not reach this field. Paying is refused, but the prize
    // still names its product.
    const ProductReward::ProductPrize prize = ctrl->GrantSpinField(field);
    EXPECT_EQ(prize.productID, 1) << "the popup still shows the field";
    EXPECT_EQ(PrefsStore::GetInt("iphone11_puzzle_amount"), pieces);
}

TEST_F(ProductState, AGeneratedNameIsKept) {
    const std::string name = ctrl->GetUserName();
    ASSERT_EQ(name.rfind("user", 0), 0u);
    EXPECT_GT(name.size(), 4u);
    // The second call must return the stored name and not make up a new one.
    EXPECT_EQ(ctrl->GetUserName(), name);
    EXPECT_EQ(PrefsStore::GetString("product_user_name"), name);
}

TEST_F(ProductState, TheTickerWritesThePlayersOwnWins) {
    ctrl->SetUserName("Ann<color=#000000>");
    const std::string cash = ProductReward::FloatMsg::GetUserContent(7, 80);
    // The angle brackets are taken out of the name, so a typed tag turns into plain text and
    // cannot colour the line. The tag around the amount is the message's own and stays.
    EXPECT_EQ(cash, "Anncolor=#000000 successfully redeemed <color=" + ctrl->FindProduct(7)->colorStr + "> $0.02</color>");
    const std::string points = ProductReward::FloatMsg::GetUserContent(7, 86);
    EXPECT_NE(points.find("1,000 Points"), std::string::npos) << points;
}

TEST_F(ProductState, TheTickerSpeaksThePlayersLanguageAndKeepsTheNameAsTyped) {
    LanguageCtrl::sInstance->ChangeLanguage(1);
    // A name that looks like a placeholder must come through unchanged when it is put into the
    // translated text, whose word order differs from the English one.
    ctrl->SetUserName("$prize");
    EXPECT_EQ(ProductReward::FloatMsg::GetUserContent(7, 80),
              "$prize hat <color=" + ctrl->FindProduct(7)->colorStr + "> $0.02</color> eingelöst");
}

}  // namespace
