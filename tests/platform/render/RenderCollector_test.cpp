/*
 * Builds small worlds of cameras, lights and mesh renderers, passes them to
 * RenderCollector::Collect and checks what comes out. Drawn pieces are read from the fixture's
 * batcher as batches, instance rows and bounds, while the chosen camera and light are read from
 * the returned Result. Pieces share the same coin settings, so position, scale and active state
 * are what set them apart.
 */
#include "platform/render/RenderCollector.h"

#include <gtest/gtest.h>

#include "RenderTestContext.h"
#include "platform/render/Camera.h"
#include "platform/render/InstanceBatcher.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace {

class RenderCollectorTest : public RenderTestContext {
protected:
    const nlohmann::json coin{{"mesh", "coin"}, {"radius", 0.15}, {"thickness", 0.05}};
    InstanceBatcher batcher;
};

TEST_F(RenderCollectorTest, OnlyActiveEnabledRenderersAreDrawn) {
    GameObject* pile = GameObject::Create("Pile");
    Make<MeshRenderer>("A", {0, 0, 0}, {}, coin, pile->transform());
    MeshRenderer* disabled = Make<MeshRenderer>("B", {1, 0, 0}, {}, coin, pile->transform());
    MeshRenderer* hidden = Make<MeshRenderer>("C", {2, 0, 0}, {}, coin, pile->transform());
    GameObject* box = GameObject::Create("Closed box");
    Make<MeshRenderer>("Inside", {3, 0, 0}, {}, coin, box->transform());
    // Three separate ways to be left out: B's component is disabled, C's own object is inactive,
    // and Inside is active itself but sits under an inactive parent.
    disabled->SetEnabled(false);
    hidden->gameObject()->SetActive(false);
    box->SetActive(false);

    RenderCollector::Collect(engine.world(), batcher);
    ASSERT_EQ(batcher.batches().size(), 1u);
    ASSERT_EQ(batcher.instanceCount(), 1u);
    // Element 3 is the x translation. The four coins stand at x = 0, 1, 2 and 3, so a zero here
    // proves that the survivor is A.
    EXPECT_FLOAT_EQ(batcher.batches()[0].instances[0].modelRows[3], 0.0f);
}

TEST_F(RenderCollectorTest, PicksTheTaggedCameraAndTheFirstLight) {
    Camera* plain = Make<Camera>("Overlay camera", {}, {});
    Camera* main = Make<Camera>("Main Camera", {}, {});
    Light* sun = Make<Light>("Sun", {}, {50, 0, 0});
    Make<Light>("Second sun", {}, {});
    RenderCollector::Result found = RenderCollector::Collect(engine.world(), batcher);
    // The name "Main Camera" counts for nothing: until the tag is set, the camera made first wins.
    EXPECT_EQ(found.camera, plain);
    main->gameObject()->SetTag("MainCamera");
    found = RenderCollector::Collect(engine.world(), batcher);
    EXPECT_EQ(found.camera, main);
    EXPECT_EQ(found.light, sun);
    EXPECT_LT(sun->direction().y, -0.7f) << "tilted 50 degrees down";
}

TEST_F(RenderCollectorTest, BoundsFollowTheWorldSizeOfScaledPieces) {
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetLocalScale({2, 2, 2});
    Make<MeshRenderer>("Coin", {1, 0, 0}, {}, coin, board->transform());
    RenderCollector::Collect(engine.world(), batcher);
    const RenderBatch& batch = batcher.batches().at(0);
    // The coin's bounding sphere reaches its rim: half the thickness is 0.025, so sqrt(0.0225 +
    // 0.000625) is about 0.152, doubled by the board's scale to about 0.304.
    const float radius = std::sqrt(0.15f * 0.15f + 0.025f * 0.025f) * 2.0f;
    EXPECT_NEAR(batch.boundsMax.x - batch.boundsMin.x, 2.0f * radius, 1e-4f);
    // The parent's scale moves the centre too: local x = 1 becomes world x = 2.
    EXPECT_NEAR((batch.boundsMax.x + batch.boundsMin.x) * 0.5f, 2.0f, 1e-4f);
}

}  // namespace
