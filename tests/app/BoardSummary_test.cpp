#include "app/BoardSummary.h"

#include <gtest/gtest.h>

#include "app/RunLogCounter.h"
#include "board/CoinSpawner.h"
#include "board/NewSlotMachine.h"
#include "fixtures/board_controller/BoardControllerWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

class BoardSummaryTest : public BoardControllerWorld {
protected:
    // One prize coin on the board, held at height y for the given frames, then put back on the table.
    void HoldPieceAt(float y, int frames) {
        for (int i = 0; i < frames; ++i) {
            piece->transform()->SetPosition({0.0f, y, 0.0f});
            Step();
            summary.AfterFrame();
        }
        piece->transform()->SetPosition({0.0f, 0.025f, 0.0f});
        Step();
        summary.AfterFrame();
    }

    void SetUp() override {
        BuildBoard();
        Step(2);
        summary.AfterFrame();
        spawner->PopRamdomObj(1, 0);
        Step();
        summary.AfterFrame();
        ASSERT_EQ(Pieces().size(), 1u);
        piece = Pieces().front()->gameObject();
    }

    BoardSummary summary;
    GameObject* piece = nullptr;
};

// A hard landing that the solver pushes back out within a few frames is a dip; a piece that stays in
// the table is stuck. Either way a piece is counted once.
TEST_F(BoardSummaryTest, APieceDippingIntoTheTableIsADipAndOneStayingInIsStuck) {
    struct Case {
        const char* name;
        std::vector<int> spells;  // frames in a row below the top, spells apart
        int dips;
        int stuck;
    };
    const Case cases[] = {
        {"never below", {}, 0, 0},
        {"a short dip", {3}, 1, 0},
        {"two short dips", {4, 4}, 1, 0},
        {"just short of stuck", {BoardSummary::kStuckFrames - 1}, 1, 0},
        {"stuck", {BoardSummary::kStuckFrames}, 1, 1},
        {"stuck twice", {BoardSummary::kStuckFrames + 5, BoardSummary::kStuckFrames}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        summary = BoardSummary{};
        // A new summary takes its first look at the board on the next frame.
        Step();
        summary.AfterFrame();
        for (int frames : c.spells)
            HoldPieceAt(-0.02f, frames);
        EXPECT_EQ(summary.tableDips(), c.dips);
        EXPECT_EQ(summary.belowTable(), c.stuck);
    }
}

TEST_F(BoardSummaryTest, APieceLowBesideTheTableIsNotCountedAsSunk) {
    // Falling off the side: its centre is below the top but outside the table.
    piece->transform()->SetPosition({0.0f, -0.3f, BoardSummary::kTableHalfWidth + 0.2f});
    for (int i = 0; i < BoardSummary::kStuckFrames + 2; ++i) {
        Step();
        summary.AfterFrame();
        piece->transform()->SetPosition({0.0f, -0.3f, BoardSummary::kTableHalfWidth + 0.2f});
    }
    EXPECT_EQ(summary.tableDips(), 0);
    EXPECT_EQ(summary.belowTable(), 0);
}

// A piece whose centre stays past an edge of the table without dropping hangs in the air; one falling
// off, lying where it landed below the edge, or resting on a side rail does not.
TEST_F(BoardSummaryTest, APieceLeftInTheAirPastAnEdgeHangs) {
    // Clear of the table: nothing under the piece.
    constexpr float kFront = -BoardSummary::kTableHalfDepth - 0.2f;
    struct Case {
        const char* name;
        Vector3 at;
        float dropPerFrame;  // metres the piece is lowered each frame
        int frames;
        int hung;
    };
    const Case cases[] = {
        {"past the front edge for a second and a half", {kFront, 0.03f, 0.0f}, 0.0f, 90, 1},
        {"past the front edge for half a second", {kFront, 0.03f, 0.0f}, 0.0f, 30, 0},
        {"past a side rail", {0.0f, 0.03f, BoardSummary::kSideEdge + 0.2f}, 0.0f, 90, 1},
        {"past the cabinet's back", {BoardSummary::kBackEdge + 0.05f, 0.5f, 0.0f}, 0.0f, 90, 1},
        {"creeping down past the front edge", {kFront, 0.03f, 0.0f}, 0.0003f, 90, 1},
        {"falling off the front", {kFront, 0.03f, 0.0f}, 0.01f, 90, 0},
        {"on a side rail", {0.0f, 0.23f, 1.56f}, 0.0f, 120, 0},
        {"inside the table", {-1.5f, 0.03f, 1.4f}, 0.0f, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        summary = BoardSummary{};
        Step();
        summary.AfterFrame();
        Vector3 at = c.at;
        for (int i = 0; i < c.frames; ++i) {
            piece->transform()->SetPosition(at);
            piece->GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 0.0f});
            Step();
            summary.AfterFrame();
            at.y -= c.dropPerFrame;
        }
        EXPECT_EQ(summary.hungPieces(), c.hung);
        piece->transform()->SetPosition({0.0f, 0.025f, 0.0f});
        Step();
    }
}

// Every chance won is spun or still waiting, counted across the machines of the run.
TEST_F(BoardSummaryTest, ChancesWonAreSpunOrWaitingAcrossMachines) {
    GameObject* machineRoot = Object::Instantiate("ui/SlotMachine");
    Step();
    summary.AfterFrame();
    const auto spins = [&] {
        int total = 0;
        for (const auto& [result, count] : summary.spinsByResult())
            total += count;
        return total;
    };
    const auto play = [&](double seconds) {
        const double until = Time::timeAsDouble() + seconds;
        while (Time::timeAsDouble() < until) {
            Step();
            summary.AfterFrame();
            ASSERT_EQ(summary.chancesWon(), spins() + wallet().lhjCanPlayCount) << "at " << Time::timeAsDouble();
        }
    };
    // Three coins into the collector at once: one spins, two wait their turn.
    for (int i = 0; i < 3; ++i)
        menu->AddLhjCount();
    play(1.0);
    EXPECT_EQ(spins(), 1);
    EXPECT_EQ(wallet().lhjCanPlayCount, 2);

    // A new board's machine: what the old one spun stays counted.
    Object::Destroy(machineRoot);
    Object::Instantiate("ui/SlotMachine");
    Step();
    summary.AfterFrame();
    menu->StartLHJGame();
    play(30.0);
    EXPECT_EQ(summary.chancesWon(), 3);
    EXPECT_EQ(spins(), 3);
}

TEST(RunLogCounterTest, CountsWarningsAndErrorsAndPassesEveryLineOn) {
    ScopedLogCapture before;
    {
        RunLogCounter counter(false);
        Debug::LogError("first fault");
        Debug::LogWarning("odd value");
        Debug::Log("chatter");
        Debug::LogError("second fault");
        EXPECT_EQ(counter.errors(), 2);
        EXPECT_EQ(counter.warnings(), 1);
    }
    Debug::LogError("after the run");
    EXPECT_EQ(before.Texts(Debug::Level::Error),
              (std::vector<std::string>{"first fault", "second fault", "after the run"}));
    EXPECT_TRUE(before.Contains(Debug::Level::Info, "chatter"));
}

}  // namespace
