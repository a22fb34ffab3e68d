/*
 * Steps a pusher frame by frame and judges its motion from the x positions recorded after each
 * frame. Forward means smaller x: a normal stroke goes from 2 to 1 and back, while a clearing
 * sweep goes on to -0.5. ClearAll starts such a sweep from either half of a stroke, after which
 * the pusher parks until StartMove is called. One test also follows the level-up that waits for
 * the sweep, so the fixture sets up a wallet next to the engine. The last test covers the static
 * sweep flags, which the pushers share.
 */
#include "board/Pusher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "economy/CoinCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "support/GameStateReset.h"
#include "support/ScopedFakeClock.h"
#include "support/ScopedLogCapture.h"
#include "support/ScopedMemoryStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStartX = 2.0f;
constexpr float kDestinationX = 1.0f;
constexpr float kClearX = -0.5f;
// A stroke is the whole way out and back, about 13.3 s at 60 frames a second, with 400 frames for
// each half.
constexpr int kStrokeFrames = 800;

// A pusher between its three scene points, stepped frame by frame, with the wallet it levels up.
class PusherStroke : public ::testing::Test {
protected:
    PusherStroke() {
        engine = std::make_unique<Engine>(
            Engine::Settings{std::filesystem::path(COINPUSHER_FIXTURES_DIR) / "board_machinery"});
        CoinCtrl::Init();
        start = Point("StartTrans", kStartX);
        destination = Point("Destination", kDestinationX);
        clearTarget = Point("ClearTarget", kClearX);
        GameObject* bar = GameObject::Create("PushBar");
        bar->SetTag("PushBar");
        pusher = bar->AddComponent<Pusher>();
        // The three points are set before the first frame is stepped, so the pusher never moves
        // without them.
        pusher->startTrans = start;
        pusher->destination = destination;
        pusher->clearTargetTrans = clearTarget;
    }
    ~PusherStroke() override { engine.reset(); }

    static GameObject* Point(const char* name, float x) {
        GameObject* point = GameObject::Create(name);
        point->transform()->SetPosition({x, 0.3f, 0.0f});
        return point;
    }

    float X() const { return pusher->transform()->position().x; }

    // Steps frames and gives the pusher's x after each.
    std::vector<float> Run(int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            engine->Step(kFrame);
            xs.push_back(X());
        }
        return xs;
    }

    // Steps until the pusher parks (at most maxFrames); the x of each frame.
    std::vector<float> RunUntilParked(int maxFrames) {
        std::vector<float> xs;
        // The frame limit ends the loop if the pusher never parks, so the callers must still check
        // paused or the positions.
        while (!pusher->paused && static_cast<int>(xs.size()) < maxFrames) {
            engine->Step(kFrame);
            xs.push_back(X());
        }
        return xs;
    }

    // Frames (indices into xs) at which the pusher turned from going back to going forward (smaller x).
    static std::vector<int> Returns(const std::vector<float>& xs) {
        std::vector<int> turns;
        for (std::size_t i = 2; i < xs.size(); ++i) {
            // A turn needs three samples: 1.98, 2.00, 1.97 gives the index of 2.00. Equal values
            // before the drop also count, since the pusher may stand still for a frame at the end
            // of its way.
            if (xs[i - 1] >= xs[i - 2] && xs[i] < xs[i - 1]) turns.push_back(static_cast<int>(i - 1));
        }
        return turns;
    }

    // Shows jumps in the path. A normal stroke averages 1 m in 400 frames, 0.0025 a frame, so the
    // tests' limit of 0.02 leaves room for uneven speed and the longer sweep. Fewer than two
    // samples give 0.
    static float LargestStep(const std::vector<float>& xs) {
        float largest = 0.0f;
        for (std::size_t i = 1; i < xs.size(); ++i)
            largest = std::max(largest, std::fabs(xs[i] - xs[i - 1]));
        return largest;
    }

    GameStateReset gameState;
    ScopedLogCapture log;
    ScopedFakeClock clock{DateTime::FromParts(2026, 3, 2, 8, 0, 0)};
    ScopedMemoryStore store;
    std::unique_ptr<Engine> engine;
    GameObject* start = nullptr;
    GameObject* destination = nullptr;
    GameObject* clearTarget = nullptr;
    Pusher* pusher = nullptr;
};

TEST_F(PusherStroke, StrokesTakeEightHundredFramesBetweenStartAndDestination) {
    // Four strokes and ten frames should show at least three returns, which give two or more full
    // strokes to measure.
    const std::vector<float> xs = Run(4 * kStrokeFrames + 10);
    const std::vector<int> returns = Returns(xs);
    ASSERT_GE(returns.size(), 3u);
    for (std::size_t i = 1; i < returns.size(); ++i)
        EXPECT_NEAR(returns[i] - returns[i - 1], kStrokeFrames, 1) << "stroke " << i;
    EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), kStartX, 1e-3f);
    EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), kDestinationX, 1e-2f);
    // Moves along x only.
    EXPECT_FLOAT_EQ(pusher->transform()->position().y, 0.3f);
    // The tracker restarts near the start point once past its limit instead of growing for ever.
    EXPECT_LT(pusher->timeTracker, 2.0f * kStrokeFrames * Pusher::kTrackerStep);
}

TEST_F(PusherStroke, ClearAllWhileGoingBackFinishesTheReturnThenSweepsOnceAndParks) {
    // The level is set both in the store and in the running wallet, so the two agree before the
    // level-up to 4.
    PrefsStore::SetInt("coin_user_level", 3);
    CoinCtrl::sInstance->userLevel = 3;
    CoinCtrl::sInstance->StartClearCourt();
    Run(kStrokeFrames * 3 / 4);  // three quarters: on the way back
    const float before = X();
    pusher->ClearAll();

    const std::vector<float> sweep = RunUntilParked(2 * kStrokeFrames);
    ASSERT_GT(sweep.size(), 2u);
    // The way back is towards larger x, so a pusher that turned at once for the sweep would fail
    // here.
    EXPECT_GT(sweep[1], before) << "it keeps going back";
    EXPECT_LT(LargestStep(sweep), 0.02f) << "no jump";
    const std::vector<int> returns = Returns(sweep);
    ASSERT_FALSE(returns.empty());
    // The first turn has to lie at the start point. A turn before it would mean that the return
    // was cut short.
    EXPECT_NEAR(sweep[returns.front()], kStartX, 0.02f) << "the return is finished first";
    EXPECT_NEAR(*std::min_element(sweep.begin(), sweep.end()), kClearX, 0.02f)
        << "then it reaches the target";

    EXPECT_EQ(returns.size(), 1u) << "one sweep only";
    EXPECT_TRUE(pusher->paused) << "parked after coming back";
    EXPECT_NEAR(X(), kStartX, 0.02f);
    const float parkedAt = X();
    // The level-up comes between 110 and 122 frames after parking, or about two seconds. Until
    // then the pusher stands exactly still and the court still counts as being cleared.
    Run(110);
    EXPECT_EQ(X(), parkedAt);
    EXPECT_EQ(CoinCtrl::sInstance->userLevel, 3) << "the level-up waits";
    EXPECT_TRUE(CoinCtrl::sInstance->IsClearingCourt());
    Run(12);
    EXPECT_EQ(CoinCtrl::sInstance->userLevel, 4);
    EXPECT_FALSE(CoinCtrl::sInstance->IsClearingCourt());

    // The board starts the pusher again on its normal stroke.
    pusher->StartMove();
    // The lowest point is the normal destination again and not the clear target, so the finished
    // sweep no longer affects the stroke.
    const std::vector<float> after = Run(kStrokeFrames + 10);
    EXPECT_NEAR(*std::min_element(after.begin(), after.end()), kDestinationX, 0.02f);
    EXPECT_FALSE(pusher->paused);
}

TEST_F(PusherStroke, ClearAllWhileGoingForwardCarriesOnToTheClearTarget) {
    Run(kStrokeFrames / 4);  // half way out
    const float before = X();
    pusher->ClearAll();
    const std::vector<float> sweep = RunUntilParked(2 * kStrokeFrames);
    ASSERT_GT(sweep.size(), 2u);
    // Forward is towards smaller x, so the pusher passes from the stroke into the sweep without
    // going back first.
    EXPECT_LT(sweep[1], before) << "it keeps going forward";
    EXPECT_LT(LargestStep(sweep), 0.02f) << "no jump anywhere";
    EXPECT_NEAR(*std::min_element(sweep.begin(), sweep.end()), kClearX, 0.02f);
    EXPECT_TRUE(pusher->paused);
}

TEST_F(PusherStroke, NewDestinationTakesEffectAtTheNextReturn) {
    Run(kStrokeFrames / 8);
    // The destination moves after 100 frames, while the pusher is on its way out. The other 700
    // frames of that stroke must still turn at x = 1, and only the next stroke reaches 0.
    destination->transform()->SetPosition({0.0f, 0.3f, 0.0f});
    const std::vector<float> first = Run(kStrokeFrames - kStrokeFrames / 8);
    EXPECT_NEAR(*std::min_element(first.begin(), first.end()), kDestinationX, 0.02f);
    const std::vector<float> second = Run(kStrokeFrames);
    EXPECT_NEAR(*std::min_element(second.begin(), second.end()), 0.0f, 0.02f);
    // The longer stroke must also begin smoothly, with no leap when the new destination is taken
    // over.
    EXPECT_LT(LargestStep(second), 0.02f);
}

TEST_F(PusherStroke, ANewBoardDoesNotInheritAHalfDoneSweep) {
    // Both flags are static, so they would outlast a board that ends in the middle of a sweep.
    // Creating the next pusher has to clear them at once, as no frame is stepped here.
    Pusher::isClearAll = true;
    Pusher::readyToPause = true;
    GameObject::Create("NextBoardPusher")->AddComponent<Pusher>();
    EXPECT_FALSE(Pusher::isClearAll);
    EXPECT_FALSE(Pusher::readyToPause);
}

}  // namespace
