/*
 * Checks the arithmetic and the tree rules of Transform on a small hierarchy: a board that is
 * moved, turned and doubled in size, with a piece below it. World values are compared with results
 * worked out by hand after changes to either object, which also shows that cached values are
 * refreshed. The later tests cover reparenting, refused cycles, lookup by path and sibling order.
 */
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include "EngineTestContext.h"
#include "platform/engine/GameObject.h"

namespace {

// Compares with a tolerance because rotation by quaternions in float does not give exact zeros and
// ones.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public EngineTestContext {
protected:
    TransformTest() {
        board = GameObject::Create("Board")->transform();
        board->SetLocalPosition({10, 0, 0});
        // A turn of 90 degrees about y takes forward (+z) to right (+x) and right to backward
        // (-z). The expected values below rest on this.
        board->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        board->SetLocalScale({2, 2, 2});
        piece = GameObject::Create("Piece", board)->transform();
        piece->SetLocalPosition({0, 0, 1});
    }
    Transform* board;
    Transform* piece;
};

}  // namespace

TEST_F(TransformTest, WorldValuesComposeParentAndLocal) {
    // Local forward 1, doubled, turned to the right, moved by the parent.
    ExpectNear(piece->position(), {12, 0, 0});
    ExpectNear(piece->forward(), Vector3::Right());
    ExpectNear(piece->lossyScale(), {2, 2, 2});
    ExpectNear(piece->InverseTransformPoint(piece->TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, CachedWorldFollowsEveryChangeAbove) {
    ExpectNear(piece->position(), {12, 0, 0});  // fills the caches
    // The piece's scaled and turned offset (2, 0, 0) is unchanged, so only the board's new
    // position shows: (2, 5, 0).
    board->SetLocalPosition({0, 5, 0});
    ExpectNear(piece->position(), {2, 5, 0});
    board->SetLocalRotation(Quaternion::Identity());
    ExpectNear(piece->position(), {0, 5, 2});
    Transform* grand = GameObject::Create("Glow", piece)->transform();
    grand->SetLocalPosition({0, 1, 0});
    // The two local offsets add up to (0, 1, 1), doubled to (0, 2, 2), plus the board's (0, 5, 0).
    // This change has to reach two levels down.
    ExpectNear(grand->position(), {0, 7, 2});
    board->SetLocalScale({1, 1, 1});
    ExpectNear(grand->position(), {0, 6, 1});
}

TEST_F(TransformTest, SettingWorldValuesSolvesForLocal) {
    piece->SetPosition({10, 4, 0});
    // Worked backwards: (10, 4, 0) minus the board's (10, 0, 0) is (0, 4, 0), which the turn
    // leaves alone and the scale of 2 halves.
    ExpectNear(piece->localPosition(), {0, 2, 0});
    ExpectNear(piece->position(), {10, 4, 0});
    piece->SetRotation(Quaternion::Identity());
    ExpectNear(piece->forward(), Vector3::Forward());
    // To face forward in the world, the local rotation must undo the board's turn, so it takes
    // forward to the left.
    ExpectNear(piece->localRotation() * Vector3::Forward(), -Vector3::Right());
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalAsAsked) {
    Transform* other = GameObject::Create("Other")->transform();
    other->SetLocalPosition({0, 0, -5});
    piece->SetParent(other);
    ExpectNear(piece->position(), {12, 0, 0});
    ExpectNear(piece->forward(), Vector3::Right());
    ExpectNear(piece->lossyScale(), {2, 2, 2});

    piece->SetParent(board, false);
    // Under the other object the local position became (12, 0, 0) - (0, 0, -5) = (12, 0, 5). Under
    // the board this doubles to (24, 0, 10), turns to (10, 0, -24) and moves to (20, 0, -24).
    ExpectNear(piece->localPosition(), {12, 0, 5});  // the local values were kept
    ExpectNear(piece->position(), {20, 0, -24});
    EXPECT_EQ(board->childCount(), 1);
    EXPECT_EQ(other->childCount(), 0);
}

TEST_F(TransformTest, RefusesCycles) {
    Transform* glow = GameObject::Create("Glow", piece)->transform();
    // The new parent is the board's own grandchild, so accepting it would close a loop. The call
    // logs an error and leaves the board a root.
    board->SetParent(glow);
    EXPECT_EQ(board->parent(), nullptr);
    EXPECT_TRUE(Logged(Debug::Level::Error, "below itself"));
    board->SetParent(board);
    EXPECT_EQ(board->parent(), nullptr);
}

TEST_F(TransformTest, FindsChildrenByPathAndOrdersSiblings) {
    Transform* glow = GameObject::Create("Glow", piece)->transform();
    Transform* second = GameObject::Create("Second", board)->transform();
    EXPECT_EQ(board->Find("Piece/Glow"), glow);
    EXPECT_EQ(board->Find("Piece/Nope"), nullptr);
    EXPECT_EQ(board->gameObject()->FindChild("Second"), second->gameObject());
    EXPECT_EQ(GameObject::Find("Board/Piece/Glow"), glow->gameObject());

    second->SetAsFirstSibling();
    EXPECT_EQ(board->GetChild(0), second);
    EXPECT_EQ(piece->GetSiblingIndex(), 1);
    // Two children give indices 0 and 1; an index past the end returns null.
    EXPECT_EQ(board->GetChild(2), nullptr);
    GameObject* later = GameObject::Create("Later");
    // Root objects have a sibling order too: Board is at 0 and the new object at 1, until the
    // board is moved to the end.
    EXPECT_EQ(later->transform()->GetSiblingIndex(), 1);
    board->SetAsLastSibling();
    EXPECT_EQ(engine.world().roots().back(), board->gameObject());
    EXPECT_EQ(board->GetSiblingIndex(), 1);
}
