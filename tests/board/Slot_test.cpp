/*
 * Runs the shipped slot machine above a real board and checks a spin from call to booking. `Spin`
 * takes a result id, the reels turn and stop on that result's pictures, and about a second later
 * the prizes, counters and reports are booked and `IsSpin` turns false. `RunSpin` steps through
 * this while watching the strips, since the picture before the result can be read only during the
 * turn. Further tests cover overlapping, hidden and waiting spins and the sizing per board
 * variant.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "board/NewColumn.h"
#include "board/NewSlotMachine.h"
#include "fixtures/board_controller/BoardControllerWorld.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace {

constexpr const char* kLifeSpins = "lhj_life_play_countin_life";
constexpr const char* kKeyBias = "collect_key_random_k";

// The board with the shipped slot machine above it.
class BoardSlotTest : public BoardControllerWorld {
protected:
    // The board must exist before the machine is placed on it, and `instance` is read only after a
    // frame in which the machine could start.
    BoardSlotTest() {
        BuildBoard();
        root = Object::Instantiate("ui/SlotMachine");
        Step();
        machine = NewSlotMachine::instance;
    }

    NewColumn& Reel(int i) const { return *machine->columns.at(i).Get(); }

    // A missing object or image gives a text instead of a crash; `SymbolOf` then finds no such
    // sprite and answers -1.
    static std::string SpriteOf(const GameObject* item) {
        const Image* image = item ? item->GetComponent<Image>() : nullptr;
        return image ? image->sprite() : "<none>";
    }
    // The symbol index a picture shows, -1 for a picture that is not a reel symbol.
    int SymbolOf(const GameObject* item) const {
        const std::string sprite = SpriteOf(item);
        const auto found = std::find(machine->itemSprs.begin(), machine->itemSprs.end(), sprite);
        return found == machine->itemSprs.end() ? -1 : static_cast<int>(found - machine->itemSprs.begin());
    }
    std::vector<int> ShownSymbols() const {
        std::vector<int> shown;
        for (int i = 0; i < 3; ++i)
            shown.push_back(SymbolOf(Reel(i).currentItem.Get()));
        return shown;
    }

    // What each reel showed just before its result picture came onto the strip.
    struct SpinWatch {
        std::vector<int> beforeResult = {-1, -1, -1};
        bool resultSeen[3] = {false, false, false};
    };
    // Steps until the machine takes spins again (at most `limit` seconds), watching the strips.
    SpinWatch RunSpin(double limit = 6.0) {
        SpinWatch watch;
        RunSpin(watch, limit);
        return watch;
    }
    // Continues a watch already begun, so a test can pause in mid-spin and go on without losing
    // what it saw. Running into the limit is no failure here: callers must check `IsSpin`
    // themselves.
    void RunSpin(SpinWatch& watch, double limit) {
        const double until = Time::timeAsDouble() + limit;
        while (machine->IsSpin() && Time::timeAsDouble() < until) {
            Step();
            for (int i = 0; i < 3; ++i) {
                NewColumn& reel = Reel(i);
                GameObject* strip = reel.strip.Get();
                // Each reel is read once, in the first frame in which its result hangs on the
                // strip; the older pictures do not outlast the spin.
                if (watch.resultSeen[i] || !strip || !strip->FindChild("resultItem")) continue;
                watch.resultSeen[i] = true;
                // With an `itemNum` of 20 this looks for item18. A missing child gives -1.
                watch.beforeResult[i] = SymbolOf(strip->FindChild("item" + std::to_string(reel.itemNum - 2)));
            }
        }
    }

    GameObject* root = nullptr;
    NewSlotMachine* machine = nullptr;
};

// ---- Each result ---------------------------------------------------------------------------------------

struct ResultCase {
    int id;
    const char* symbol;  // the picture of all three reels; nullptr: three different symbols
    int cashPending;
    int coinsPending;
    friend void PrintTo(const ResultCase& c, std::ostream* os) { *os << "result " << c.id; }
};

class BoardSlotResultTest : public BoardSlotTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(BoardSlotResultTest, LandsOnItsPicturesAndIsBookedOnce) {
    const ResultCase& c = GetParam();
    const int lifeSpins = PrefsStore::GetInt(kLifeSpins, 0);
    const int todaySpins = wallet().GetTodaySlotAmount();
    const int keyBias = PrefsStore::GetInt(kKeyBias, 0);

    machine->Spin(c.id);
    EXPECT_TRUE(machine->IsSpin());
    SpinWatch watch;
    // Ends 0.2 s before the reels stop, so the spin must still be running and the books untouched.
    RunSpin(watch, 2.0);
    EXPECT_TRUE(machine->IsSpin()) << "the last reel is still turning";
    EXPECT_EQ(PrefsStore::GetInt(kLifeSpins, 0), lifeSpins) << "nothing booked before the stop";
    RunSpin(watch, 4.0);
    ASSERT_FALSE(machine->IsSpin());
    // The clock is absolute: the first 2.0 allows for time spent before the spin and the last 0.2
    // is slack, giving 5.4 s in all.
    EXPECT_LE(Time::timeAsDouble(), 2.0 + 2.2 + 1.0 + 0.2) << "stop after 2.2 s, booking one second later";

    const std::vector<int> shown = ShownSymbols();
    if (c.symbol) {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(SpriteOf(Reel(i).currentItem.Get()), c.symbol) << "reel " << i;
    } else {
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 3u) << "no line on a no-win result";
    }
    // The check for -1 comes first, because a reel that was never observed would otherwise pass
    // the inequality.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(watch.beforeResult[i], -1) << "reel " << i;
        EXPECT_NE(watch.beforeResult[i], shown[i]) << "reel " << i << " gave its result away";
    }

    // Booked once: the pops start with the booking, so one prize may already have dropped.
    EXPECT_GE(wallet().lhjPopCashAmount, c.cashPending - 1);
    EXPECT_LE(wallet().lhjPopCashAmount, c.cashPending);
    EXPECT_GE(wallet().lhjPopCoinAmount, c.coinsPending - 1);
    EXPECT_LE(wallet().lhjPopCoinAmount, c.coinsPending);
    // Result ids start at 1 and the weight list at 0, hence `id - 1`.
    EXPECT_EQ(PrefsStore::GetInt(kKeyBias, 0), keyBias + wallet().lhjWeightList.at(c.id - 1).keyWeight);
    // Results 3 and 4 pay cash and 5 to 8 pay coins; all six send the same report.
    const bool paysCoins = c.id >= 3 && c.id <= 8;
    const auto reports = statistics->With("push_coins_reward");
    ASSERT_EQ(reports.size(), paysCoins ? 1u : 0u);
    if (paysCoins) {
        EXPECT_EQ(reports[0].statisticsObject, std::to_string(c.id));
    }
    // The extra seconds give a second booking time to show up: counters and reports must still
    // have moved by exactly one.
    StepSeconds(3.0);
    EXPECT_EQ(PrefsStore::GetInt(kLifeSpins, 0), lifeSpins + 1);
    EXPECT_EQ(wallet().GetTodaySlotAmount(), todaySpins + 1);
    EXPECT_EQ(statistics->Count("push_coins_reward"), paysCoins ? 1 : 0);
}

// Up to id 9 the symbol is the id minus one. Id 10 is the result without a line and has no symbol,
// so 11 and 12 use symbols 9 and 10.
INSTANTIATE_TEST_SUITE_P(
    AllResults, BoardSlotResultTest,
    ::testing::Values(ResultCase{1, "slot_symbol_0", 0, 0}, ResultCase{2, "slot_symbol_1", 0, 0},
                      ResultCase{3, "slot_symbol_2", 25, 0}, ResultCase{4, "slot_symbol_3", 10, 0},
                      ResultCase{5, "slot_symbol_4", 0, 500}, ResultCase{6, "slot_symbol_5", 0, 300},
                      ResultCase{7, "slot_symbol_6", 0, 75}, ResultCase{8, "slot_symbol_7", 0, 25},
                      ResultCase{9, "slot_symbol_8", 0, 0}, ResultCase{10, nullptr, 0, 0},
                      ResultCase{11, "slot_symbol_9", 0, 0}, ResultCase{12, "slot_symbol_10", 0, 0}));

// ---- Spins in a row ------------------------------------------------------------------------------------

TEST_F(BoardSlotTest, NoWinDrawsThreeDifferentSymbolsAndEverySymbolTurnsUp) {
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw) {
        // 0 and 13 lie just outside the results 1 to 12 and must behave like the no-win result 10.
        for (int id : {10, 0, 13}) {
            const std::vector<int> icons = NewSlotMachine::GetRewardIconList(id);
            ASSERT_EQ(icons.size(), 3u);
            ASSERT_EQ(std::set<int>(icons.begin(), icons.end()).size(), 3u) << "result " << id;
            for (int icon : icons) {
                ASSERT_GE(icon, 0);
                ASSERT_LT(icon, NewSlotMachine::kReelSymbolCount);
                seen.insert(icon);
            }
        }
    }
    // After 900 draws of three symbols each, one that can be drawn at all has practically no
    // chance of being absent.
    EXPECT_EQ(seen.size(), static_cast<size_t>(NewSlotMachine::kReelSymbolCount));
}

TEST_F(BoardSlotTest, ReelsKeepOnlyTheirResultAndNeverGiveItAwayOverManySpins) {
    for (int spin = 0; spin < 30; ++spin) {
        // Even spins are no-wins; odd ones run through 2, 4, 6, 8, 1, 3, 5, 7, 9, so every line
        // from 1 to 9 follows a no-win at least once.
        const int id = spin % 2 == 0 ? 10 : 1 + spin % 9;
        machine->Spin(id);
        const SpinWatch watch = RunSpin();
        ASSERT_FALSE(machine->IsSpin()) << "spin " << spin;
        const std::vector<int> shown = ShownSymbols();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(watch.beforeResult[i], -1) << "spin " << spin << ", reel " << i;
            EXPECT_NE(watch.beforeResult[i], shown[i]) << "spin " << spin << ", reel " << i;
            EXPECT_NE(shown[i], -1) << "spin " << spin << ", reel " << i;
        }
        Step();  // the pooled pictures are gone at the end of the frame
        for (int i = 0; i < 3; ++i) {
            const NewColumn& reel = Reel(i);
            const Transform* strip = reel.strip->transform();
            EXPECT_EQ(strip->childCount(), 1) << "only the result stays, spin " << spin << ", reel " << i;
            // Strip and result both return to 0. An offset left on either would move the picture
            // out of the window.
            EXPECT_EQ(strip->gameObject()->GetComponent<RectTransform>()->anchoredPosition.y, 0.0f);
            EXPECT_EQ(reel.currentItem->GetComponent<RectTransform>()->anchoredPosition.y, 0.0f)
                << "the result sits in the window";
        }
    }
}

TEST_F(BoardSlotTest, SpinArrivingDuringASpinIsDropped) {
    machine->Spin(8);
    StepSeconds(1.0);
    machine->Spin(3);
    // The refused call must not overwrite the running id either, or the reels would land on one
    // result and book another.
    EXPECT_EQ(machine->rewardID, 8);
    RunSpin();
    StepSeconds(0.5);
    // Result 8 shows symbol index 7. Had result 3 got through, 25 cash prizes would be pending.
    EXPECT_EQ(ShownSymbols(), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(wallet().lhjPopCashAmount, 0) << "the dropped result pays nothing";
    EXPECT_EQ(PrefsStore::GetInt(kLifeSpins, 0), 1);
}

TEST_F(BoardSlotTest, SpinCutShortByHidingTheMachineLandsWhenItShowsAgain) {
    machine->Spin(7);
    StepSeconds(1.0);
    root->SetActive(false);
    // Hidden for longer than the rest of a normal spin, which takes about 3.2 s; nothing may
    // finish or be booked meanwhile.
    StepSeconds(4.0);
    EXPECT_TRUE(machine->IsSpin());
    EXPECT_EQ(wallet().lhjPopCoinAmount, 0);

    root->SetActive(true);
    // Enough for the one second between stop and booking but not for a new turn of 2.2 s, so the
    // spin lands at once instead of starting over.
    StepSeconds(1.2);
    EXPECT_FALSE(machine->IsSpin());
    EXPECT_EQ(ShownSymbols(), (std::vector<int>{6, 6, 6}));
    EXPECT_GE(wallet().lhjPopCoinAmount, 70) << "booked; the first prizes are dropping";
    EXPECT_LE(wallet().lhjPopCoinAmount, 75);
    EXPECT_EQ(PrefsStore::GetInt(kLifeSpins, 0), 1);
}

TEST_F(BoardSlotTest, SixthLifetimeSpinAsksForTheRatingPanelOnlyThatOne) {
    // The next three spins become the fifth, sixth and seventh. Requests are counted in total, so
    // 0, 1, 1 means one request, made on the sixth.
    PrefsStore::SetInt(kLifeSpins, 4);
    std::vector<int> asked;
    for (int spin = 5; spin <= 7; ++spin) {
        machine->Spin(1);
        RunSpin();
        asked.push_back(menu->PanelRequests("ratingPanel"));
    }
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 1}));
}

// ---- The spin gate -------------------------------------------------------------------------------------

// A sweep stops the prize drops and its end only asks for the next spin: the prizes still to drop must
// not hold the gate for good. They drop first, then the chance that waited is spun.
TEST_F(BoardSlotTest, PrizesLeftByASweepDropBeforeTheWaitingChanceSpins) {
    wallet().AddLHJPopCoinAmount(5);
    // The sweep must be on before the drop and the spin chance are asked for, so that both
    // requests arrive while it blocks them.
    wallet().StartClearCourt();
    manager->PopReward();
    menu->AddLhjCount();
    StepSeconds(1.0);
    EXPECT_EQ(wallet().lhjPopCoinAmount, 5) << "nothing drops during the sweep";
    EXPECT_EQ(wallet().lhjCanPlayCount, 1);

    // The wallet's sweep state is lifted first; the manager's end call then finds a court that
    // accepts drops again.
    wallet().EndClearCourt();
    manager->EndClearAll();
    StepSeconds(2.5);
    EXPECT_FALSE(machine->IsSpin()) << "the prizes come first";
    StepSeconds(2.0);
    EXPECT_EQ(wallet().lhjPopCoinAmount, 0);
    // By now the spin may be running or already booked, depending on when the last prize fell;
    // either one proves that it started.
    EXPECT_TRUE(machine->IsSpin() || PrefsStore::GetInt(kLifeSpins, 0) == 1);
    EXPECT_EQ(wallet().lhjCanPlayCount, 0) << "the waiting chance was spun";
}

// ---- Layout by board variant ---------------------------------------------------------------------------

struct VariantCase {
    int slotID;
    float barWidth;
    float scale;
    friend void PrintTo(const VariantCase& c, std::ostream* os) { *os << "slotID " << c.slotID; }
};

class BoardSlotVariantTest : public BoardSlotTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(BoardSlotVariantTest, FitsPayLineOrScaleToTheReferenceWidth) {
    const VariantCase& c = GetParam();
    RectTransform* bar = machine->middleRedObj->GetComponent<RectTransform>();
    // Starts at 700, so a case that expects 700 says the bar is left alone.
    bar->SetSize({700.0f, bar->rect().height});
    // The reference point 300 units left of the machine's centre: a width of 600.
    machine->lowPosition->GetComponent<RectTransform>()->anchoredPosition = {-300.0f, 0.0f};
    // The variant is set by hand, so `AdaptSize` has to be called again for it to take effect.
    machine->slotID = c.slotID;
    machine->AdaptSize();
    EXPECT_NEAR(bar->rect().width, c.barWidth, 0.01f);
    EXPECT_NEAR(machine->transform()->localScale().x, c.scale, 1e-4f);
}

// Variants 0, -1 and 2 take the reference width of 600 and variant 1 a fixed 404. Variants 4 and 5
// keep the bar and scale the machine instead, to about 1.051 and 1.094; 3 and 8 change nothing.
INSTANTIATE_TEST_SUITE_P(Variants, BoardSlotVariantTest,
                         ::testing::Values(VariantCase{0, 600.0f, 1.0f}, VariantCase{-1, 600.0f, 1.0f},
                                           VariantCase{1, 404.0f, 1.0f}, VariantCase{2, 600.0f, 1.0f},
                                           VariantCase{3, 700.0f, 1.0f},
                                           VariantCase{4, 700.0f, 600.0f / 571.0f},
                                           VariantCase{5, 700.0f, 600.0f / 658.0f * 1.2f},
                                           VariantCase{8, 700.0f, 1.0f}));

}  // namespace
