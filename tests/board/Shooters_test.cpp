/*
 * Checks coin shooters at two levels. On a bare board with physics, `MakeShooter` builds one with
 * known muzzles, and the tests step frame by frame, reading volleys from the growing child count
 * of the play field and the end of the show from `IsShootState`. On full theme scenes,
 * `ShooterLanding` follows each fired piece until it rests or vanishes. In both, the state before
 * the show has to be recorded first, because results are judged as differences from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BoardSceneWorld.h"
#include "PieceBoard.h"
#include "board/CoinShootCtrl.h"
#include "board/CoinShootCtrl2.h"
#include "board/CoinShootCtrl4.h"
#include "board/CoinShootCtrl42.h"
#include "board/CoinShootCtrl5.h"
#include "board/CoinShootCtrl6.h"
#include "board/Pusher.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr int kMuzzles = 4;
// Events are noticed only at frame boundaries, so a measured gap can be one frame off. One and a
// half frames accept that and reject two.
constexpr float kTolerance = 1.5f * PieceBoard::kFrame;

// The expected timeline of one shooter, in seconds: call to first volley, volley to volley, and
// last volley to the end of the shoot state. `volleys` holds the number of pieces in each.
struct Variant {
    const char* name;
    std::function<CoinShootCtrlBase*(GameObject&)> add;
    int themeCoinID;
    std::vector<int> volleys;
    float firstVolleyAfter;
    float volleyGap;
    float stopShootAfterLastVolley;
    // Found by the test framework through argument lookup, so a failing case is printed by its
    // name instead of its raw bytes.
    friend void PrintTo(const Variant& variant, std::ostream* os) { *os << variant.name; }
};

// Gives each component type the same signature, returning the base pointer, so the table of
// variants can store them as plain values.
template <class T>
CoinShootCtrlBase* Add(GameObject& object) {
    return object.AddComponent<T>();
}

// Seven volleys of four and one of two: 30 pieces.
const std::vector<int> kThirty = {4, 4, 4, 4, 4, 4, 4, 2};

// A board with piece templates and physics, and a shooter with four muzzles above its back edge that
// push their coins towards the front.
class ShooterTest : public ::testing::Test {
protected:
    void MakeShooter(const std::function<CoinShootCtrlBase*(GameObject&)>& add, int muzzles = kMuzzles) {
        GameObject* object = GameObject::Create("Shooter");
        object->transform()->SetPosition({2.0f, 1.0f, 0.0f});
        shooter = add(*object);
        for (int i = 0; i < muzzles; ++i) {
            GameObject* muzzle = GameObject::Create("Muzzle" + std::to_string(i), object->transform());
            // Four muzzles stand at z -1.2, -0.4, 0.4 and 1.2.
            muzzle->transform()->SetPosition({2.0f, 0.5f, -1.2f + 0.8f * i});
            // The three lists are parallel: entry i of the forces belongs to muzzle i, so they
            // must grow together.
            shooter->startPos.push_back(muzzle);
            shooter->minForce.push_back({-60.0f, 0.0f, 0.0f});
            shooter->maxForce.push_back({-120.0f, 0.0f, 0.0f});
        }
        // One frame for the new component to start before a test calls it.
        board.Step();
    }

    // Counts all children of the field, which equals the fired pieces only while the board starts
    // empty and nothing is removed.
    int Pieces() const { return board.playField->transform()->childCount(); }

    PieceBoard board;
    // Declared after `board` because it attaches to the board's engine; members are built in this
    // order and destroyed in reverse, so the physics goes first.
    std::unique_ptr<PhysicsWorld> physics = PhysicsWorld::Attach(*board.engine);
    CoinShootCtrlBase* shooter = nullptr;
};

class VariantTest : public ShooterTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(VariantTest, FiresItsVolleysOfThemeCoinsThenHandsTheBoardBack) {
    const Variant& variant = GetParam();
    MakeShooter(variant.add);
    const int reservedBefore = board.wallet().GetRewardAmountInCourt(CoinShootCtrlBase::kThemeRewardID);

    // The shooter is called directly here instead of through the board, so the test opens the
    // shoot state itself.
    board.board->isShootOpen = true;
    const float shownAt = Time::time();
    shooter->PopShootReward();
    std::vector<int> volleys;
    std::vector<float> volleyTimes;
    int seen = 0;
    float stoppedAt = -1.0f;
    // Looks before it steps, so a volley fired inside `PopShootReward` itself is timed at 0. The
    // limit of 1200 frames keeps a show that never ends from hanging the test.
    for (int frame = 0; frame < 20 * 60 && stoppedAt < 0.0f; ++frame) {
        // Pieces that appear in the same frame count as one volley.
        if (Pieces() > seen) {
            volleys.push_back(Pieces() - seen);
            volleyTimes.push_back(Time::time());
            seen = Pieces();
        }
        if (!board.board->IsShootState()) stoppedAt = Time::time();
        board.Step();
    }

    // For the Spitter the first volley comes at 0.8 s, seven gaps of 0.1 s put the last at 1.5 s,
    // and the show ends at 2.3 s.
    EXPECT_EQ(volleys, variant.volleys);
    ASSERT_FALSE(volleyTimes.empty());
    EXPECT_NEAR(volleyTimes.front() - shownAt, variant.firstVolleyAfter, kTolerance);
    for (std::size_t i = 1; i < volleyTimes.size(); ++i)
        EXPECT_NEAR(volleyTimes[i] - volleyTimes[i - 1], variant.volleyGap, kTolerance) << "volley " << i;
    ASSERT_GE(stoppedAt, 0.0f) << "StopShoot never came";
    EXPECT_NEAR(stoppedAt - volleyTimes.back(), variant.stopShootAfterLastVolley, kTolerance);

    // The coin list is all theme coins: each carries reward row 13 and reserves it once.
    for (Transform* piece : board.playField->transform()->children()) {
        const CoinEffect* effect = piece->gameObject()->GetComponent<CoinEffect>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->coinID, variant.themeCoinID);
        EXPECT_EQ(effect->rewardID, CoinShootCtrlBase::kThemeRewardID);
    }
    EXPECT_EQ(board.wallet().GetRewardAmountInCourt(CoinShootCtrlBase::kThemeRewardID) - reservedBefore,
              seen);
}

// The first two fire 12 pieces at 0, 1 and 2 s and differ in how long they stay: the dancers end
// at 9 s, the other at 3.4 s. The remaining four fire 30.
INSTANTIATE_TEST_SUITE_P(
    SixShooters, VariantTest,
    ::testing::Values(Variant{"Dancers", Add<CoinShootCtrl>, 35, {4, 4, 4}, 0.0f, 1.0f, 7.0f},
                      Variant{"AppearLaunchDisappear", Add<CoinShootCtrl2>, 36, {4, 4, 4}, 0.0f, 1.0f, 1.4f},
                      Variant{"Spitter", Add<CoinShootCtrl4>, 41, kThirty, 0.8f, 0.1f, 0.8f},
                      Variant{"TwoLaunchers", Add<CoinShootCtrl42>, 66, kThirty, 0.8f, 0.1f, 0.8f},
                      Variant{"Lingering", Add<CoinShootCtrl5>, 67, kThirty, 0.8f, 0.1f, 0.8f},
                      Variant{"QuickStart", Add<CoinShootCtrl6>, 68, kThirty, 0.6f, 0.1f, 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShooterTest, AListedCoinIsFiredAsItselfWithoutARewardAndPushedFromItsMuzzle) {
    MakeShooter(Add<CoinShootCtrl4>);
    const int goldBefore = board.wallet().useCoinAmount[0];
    const int reservedBefore = board.wallet().GetRewardAmountInCourt(CoinShootCtrlBase::kThemeRewardID);

    // Coin id 1 from muzzle index 2. The id is one-based and its counter zero-based, hence
    // `useCoinAmount[0]`.
    shooter->PopRamdomObj(1, 2);
    ASSERT_EQ(Pieces(), 1);
    GameObject* piece = board.playField->transform()->GetChild(0)->gameObject();
    const CoinEffect* effect = piece->GetComponent<CoinEffect>();
    EXPECT_EQ(effect->coinID, 1);
    EXPECT_EQ(effect->rewardID, 0);
    EXPECT_EQ(board.wallet().useCoinAmount[0], goldBefore + 1);
    EXPECT_EQ(board.wallet().GetRewardAmountInCourt(CoinShootCtrlBase::kThemeRewardID), reservedBefore);
    // Measured before the first step, since physics moves the piece from then on.
    EXPECT_LT(
        Vector3::Distance(piece->transform()->position(), shooter->startPos[2]->transform()->position()),
        1e-4f);

    board.Step();
    // With a step of 1/60 s, 60 N give a speed of 1 and 120 N a speed of 2, towards negative x;
    // the bounds allow 0.1 on either side.
    const float vx = piece->GetComponent<Rigidbody>()->velocity().x;
    // One step of 60..120 N on a piece of mass 1.
    EXPECT_LT(vx, -0.9f);
    EXPECT_GT(vx, -2.1f);
}

TEST_F(ShooterTest, AShooterWithoutMuzzlesStillEndsItsShow) {
    MakeShooter(Add<CoinShootCtrl4>, 0);
    board.board->isShootOpen = true;
    shooter->PopShootReward();
    // Less than the 2.3 s of this shooter's regular show, so the end must not wait for volleys
    // that cannot be fired.
    board.StepSeconds(2.0f);
    EXPECT_EQ(Pieces(), 0);
    EXPECT_FALSE(board.board->IsShootState());
    EXPECT_GE(board.log.Count(Debug::Level::Error, "no muzzles"), 1);
}

// Each theme's own shooter on its own board, the table as a new player finds it (full of coins to the
// front edge). The pusher stands still, so a piece that leaves the table was thrown off it.
class ShooterLanding : public ::testing::TestWithParam<const char*> {
protected:
    // The handle turns empty when the piece is deleted; `last` keeps its final living position, so
    // a lost piece can still be placed.
    struct Fired {
        Handle<CoinEffect> piece;
        Vector3 last;
    };

    // Picks up the pieces that appeared at a muzzle since the last call and notes where each one is.
    void Track(const CoinShootCtrlBase& shooter, const Transform& field) {
        for (Transform* child : field.children()) {
            // Every child is looked at once, when first met. A table coin that later passes a
            // muzzle is therefore not taken for a fired one.
            if (!seen.insert(child).second) continue;
            for (const Handle<GameObject>& muzzle : shooter.startPos) {
                // A piece has already moved a little when it is first seen. `Track` must run each
                // frame, or fast pieces would be beyond this radius.
                if (Vector3::Distance(child->position(), muzzle->transform()->position()) < 0.2f) {
                    fired.push_back({Handle<CoinEffect>(child->gameObject()->GetComponent<CoinEffect>()),
                                     child->position()});
                    break;
                }
            }
        }
        for (Fired& f : fired) {
            if (f.piece && !f.piece->IsDied()) f.last = f.piece->transform()->position();
        }
    }

    BoardSceneWorld world;
    std::set<const Transform*> seen;
    std::vector<Fired> fired;
};

TEST_P(ShooterLanding, EveryPieceOfTheShowComesToRestOnTheTable) {
    ASSERT_TRUE(world.Open(GetParam()));
    CoinManager* board = CoinManager::sInstance;
    ASSERT_TRUE(board && board->coinShootCtrl && board->pushBar && board->coinPlayField);
    board->pushBar->Stop();
    const CoinShootCtrlBase& shooter = *board->coinShootCtrl;
    const Transform& field = *board->coinPlayField->transform();
    // Marks the coins already on the table as seen; clearing the list then drops any that happened
    // to lie near a muzzle.
    Track(shooter, field);
    fired.clear();

    board->PopShootReward();
    for (int frame = 0; frame < 20 * 60 && board->IsShootState(); ++frame) {
        world.Step();
        Track(shooter, field);
    }
    ASSERT_FALSE(board->IsShootState()) << "the show never ended";
    // Four more seconds for the last pieces to land and settle before their speed is checked.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        world.Step();
        Track(shooter, field);
    }

    // Guards against an empty pass: with nothing tracked, all the counts below would be 0.
    ASSERT_GE(fired.size(), 12u);
    // Gone over the front or the sides; resting within a coin's width of the front edge (it drops at
    // the next stroke instead of being pushed there); left on the pusher's top (0.4 above the table).
    int offFront = 0, offSides = 0, atTheLip = 0, onPusher = 0;
    std::string where;
    for (const Fired& f : fired) {
        const bool gone = !f.piece || f.piece->IsDied();
        std::ostringstream line;
        line << std::fixed << std::setprecision(2) << " (" << f.last.x << ", " << f.last.y << ", " << f.last.z
             << ")" << (gone ? " gone" : "");
        where += line.str();
        // The front is tested first, so a piece lost over a front corner counts as front.
        if (gone) {
            (f.last.x < -1.5f ? offFront : offSides) += 1;
            continue;
        }
        const Vector3 at = f.piece->transform()->position();
        EXPECT_LT(f.piece->GetComponent<Rigidbody>()->velocity().Magnitude(), 0.1f)
            << "still moving at" << line.str();
        EXPECT_LT(std::abs(at.z), 1.5f) << line.str();
        atTheLip += at.x < -1.3f;
        // In world coordinates y is up. The same piece may count here and at the lip.
        onPusher += at.y > 0.3f;
    }
    EXPECT_EQ(offFront, 0) << where;
    EXPECT_EQ(offSides, 0) << where;
    EXPECT_EQ(atTheLip, 0) << where;
    EXPECT_EQ(onPusher, 0) << where;
}

INSTANTIATE_TEST_SUITE_P(Themes, ShooterLanding,
                         ::testing::Values("Theme1", "Theme2", "Theme3", "Theme4", "Theme5"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
