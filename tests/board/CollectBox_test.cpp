/*
 * Steps a collect box through simulated time and checks where it stands, how far it tips and which
 * way it heads. The fixture starts it at the left end, z = -1, and each stage of a test goes on
 * from the state the last one left. Two tests set paused first and then call a handler of the box
 * directly.
 */
#include <gtest/gtest.h>

#include "PieceBoard.h"
#include "board/CollectBoxCtrl.h"
#include "platform/physics/Collider.h"

namespace {

// The box between two ends 2 m apart along z, with an effect object to show.
class CollectBoxTest : public ::testing::Test {
protected:
    CollectBoxTest() {
        // Activation waits until the batch ends with this constructor, so the box wakes with both
        // ends and the effect already set.
        ActivationBatch batch(board.engine->world());
        GameObject* left = GameObject::Create("Left");
        left->transform()->SetPosition({-2.0f, 0.1f, -1.0f});
        GameObject* right = GameObject::Create("Right");
        right->transform()->SetPosition({-2.0f, 0.1f, 1.0f});
        effect = GameObject::Create("Effect");
        effect->SetActive(false);
        GameObject* object = GameObject::Create("CollectBox");
        object->transform()->SetPosition(left->transform()->position());
        box = object->AddComponent<CollectBoxCtrl>();
        box->leftTrans = left;
        box->rightTrans = right;
        box->effectAni = effect;
    }

    float Z() const { return box->transform()->position().z; }
    float Tilt() const {
        float z = box->transform()->localEulerAngles().z;
        // Angles above 180 are folded below zero: 300 reads as -60, so the sign tells the side it
        // tips to.
        return z > 180.0f ? z - 360.0f : z;
    }

    PieceBoard board;
    CollectBoxCtrl* box = nullptr;
    GameObject* effect = nullptr;
};

TEST_F(CollectBoxTest, TheBoxTravelsSevenSecondsTiltsAtTheEndAndComesBack) {
    board.StepSeconds(3.5f);
    EXPECT_NEAR(Z(), 0.0f, 0.02f);
    EXPECT_EQ(box->direction, 1);
    board.StepSeconds(3.6f);
    EXPECT_NEAR(Z(), 1.0f, 1e-4f);
    EXPECT_TRUE(box->paused);
    board.StepSeconds(0.5f);
    EXPECT_GT(Tilt(), 60.0f);  // tipping out to the right
    board.StepSeconds(1.0f);
    EXPECT_NEAR(Tilt(), 0.0f, 0.01f);
    EXPECT_FALSE(box->paused);
    EXPECT_EQ(box->direction, -1);
    const float start = Z();
    board.StepSeconds(3.5f);
    EXPECT_LT(Z(), start - 0.8f);
    board.StepSeconds(4.0f);  // reaches the left end and tips the other way
    EXPECT_NEAR(Z(), -1.0f, 1e-4f);
    EXPECT_LT(Tilt(), -60.0f);
    board.StepSeconds(1.0f);
    EXPECT_EQ(box->direction, 1);
}

TEST_F(CollectBoxTest, StartMoveUndoesATiltAndResumesTravel) {
    box->paused = true;
    box->transform()->SetLocalEulerAngles({0.0f, 0.0f, 40.0f});
    box->StartMove();
    EXPECT_NEAR(Tilt(), 0.0f, 1e-4f);
    board.StepSeconds(1.0f);
    // Two metres in seven seconds is about 0.29 m a second, so more than 0.2 m shows that travel
    // has resumed.
    EXPECT_GT(Z(), -1.0f + 0.2f);
}

TEST_F(CollectBoxTest, ACatchShowsTheEffect) {
    box->paused = true;
    CoinEffect* piece = board.Drop(1);
    box->OnTriggerEnter(*piece->GetComponent<Collider>());
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(piece->IsDied());
}

}  // namespace
