#include "platform/render/InstanceBatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/render/MeshShape.h"

namespace {

BatchKey CoinKey(const std::string& texture, float thickness = 0.05f) {
    MeshShape shape;
    shape.kind = MeshKind::Coin;
    shape.radius = 0.15f;
    shape.thickness = thickness;
    Material material;
    material.texture = texture;
    material.metallic = 1.0f;
    return BatchKey::From(shape.Key(), material);
}

Matrix4x4 At(float x, float z) {
    return Matrix4x4::TRS({x, 0.025f, z}, Quaternion::Euler(0, x * 10, 0), Vector3::One() * 0.15f);
}

std::size_t Count(const InstanceBatcher& b, const BatchKey& key) {
    for (const RenderBatch& batch : b.batches())
        if (batch.key == key) return batch.instances.size();
    return 0;
}

TEST(InstanceBatcherTest, FiveHundredCoinsOfThreeKindsMakeThreeDraws) {
    const BatchKey kinds[3] = {CoinKey("coin_face_gold"), CoinKey("coin_face_silver"), CoinKey("bill")};
    InstanceBatcher batcher;
    for (int frame = 0; frame < 2; ++frame) {
        batcher.Begin();
        for (int i = 0; i < 500; ++i) {
            // Interleaved, as pieces come out of a real pile.
            batcher.Add(kinds[(i * 7) % 3], At(i * 0.01f, i * 0.02f), Color::White(), Color::Black(), 0.16f);
        }
        batcher.End();
        ASSERT_EQ(batcher.batches().size(), 3u);
        EXPECT_EQ(batcher.instanceCount(), 500u);
        EXPECT_EQ(Count(batcher, kinds[0]) + Count(batcher, kinds[1]) + Count(batcher, kinds[2]), 500u);
        EXPECT_EQ(Count(batcher, kinds[0]), 167u);
    }
}

TEST(InstanceBatcherTest, ColourAndGlowTravelPerPieceWithoutSplittingTheDraw) {
    InstanceBatcher batcher;
    batcher.Begin();
    batcher.Add(CoinKey("face"), At(0, 0), {1, 0.8f, 0.2f, 1}, Color::Black(), 0.16f);
    batcher.Add(CoinKey("face"), At(1, 0), {0.8f, 0.8f, 0.85f, 1}, {0.5f, 0.4f, 0, 1}, 0.16f);
    batcher.End();
    ASSERT_EQ(batcher.batches().size(), 1u);
    const auto& instances = batcher.batches()[0].instances;
    EXPECT_FLOAT_EQ(instances[0].color[2], 0.2f);
    EXPECT_FLOAT_EQ(instances[1].color[2], 0.85f);
    EXPECT_FLOAT_EQ(instances[1].emissive[0], 0.5f);
}

TEST(InstanceBatcherTest, AnythingTheShaderTakesPerDrawSplitsTheDraw) {
    InstanceBatcher batcher;
    batcher.Begin();
    BatchKey shiny = CoinKey("face");
    shiny.shininess = 120.0f;
    BatchKey unlitFloor = CoinKey("face");
    unlitFloor.receiveShadows = false;
    for (const BatchKey& key : {CoinKey("face"), CoinKey("face", 0.08f), CoinKey("other"), shiny, unlitFloor})
        batcher.Add(key, At(0, 0), Color::White(), Color::Black(), 0.16f);
    batcher.End();
    EXPECT_EQ(batcher.batches().size(), 5u);
}

TEST(InstanceBatcherTest, SeeThroughDrawsComeAfterSolidOnes) {
    InstanceBatcher batcher;
    BatchKey faded = CoinKey("face");
    faded.transparent = true;
    batcher.Begin();
    batcher.Add(faded, At(0, 0), {1, 1, 1, 0.5f}, Color::Black(), 0.16f);
    batcher.Add(CoinKey("a"), At(0, 0), Color::White(), Color::Black(), 0.16f);
    batcher.Add(CoinKey("b"), At(0, 0), Color::White(), Color::Black(), 0.16f);
    batcher.End();
    ASSERT_EQ(batcher.batches().size(), 3u);
    EXPECT_FALSE(batcher.batches()[0].key.transparent);
    EXPECT_FALSE(batcher.batches()[1].key.transparent);
    EXPECT_TRUE(batcher.batches()[2].key.transparent);
    // The next frame still finds every kind where the index says.
    batcher.Begin();
    batcher.Add(faded, At(0, 0), {1, 1, 1, 0.5f}, Color::Black(), 0.16f);
    batcher.Add(CoinKey("a"), At(0, 0), Color::White(), Color::Black(), 0.16f);
    batcher.End();
    ASSERT_EQ(batcher.batches().size(), 2u);
    EXPECT_EQ(Count(batcher, faded), 1u);
    EXPECT_EQ(Count(batcher, CoinKey("a")), 1u);
    EXPECT_EQ(Count(batcher, CoinKey("b")), 0u);
}

TEST(InstanceBatcherTest, KindsThatLeaveTheBoardLeaveTheDrawList) {
    InstanceBatcher batcher;
    batcher.Begin();
    batcher.Add(CoinKey("a"), At(0, 0), Color::White(), Color::Black(), 0.16f);
    batcher.Add(CoinKey("b"), At(0, 0), Color::White(), Color::Black(), 0.16f);
    batcher.End();
    batcher.Begin();
    batcher.Add(CoinKey("b"), At(0, 0), Color::White(), Color::Black(), 0.16f);
    batcher.Add(CoinKey("b"), At(1, 0), Color::White(), Color::Black(), 0.16f);
    batcher.End();
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_EQ(batcher.batches()[0].key, CoinKey("b"));
    EXPECT_EQ(batcher.batches()[0].instances.size(), 2u);
}

TEST(InstanceBatcherTest, InstancesCarryTheModelRowsAndTheBatchBoundsHoldEveryPiece) {
    InstanceBatcher batcher;
    const Matrix4x4 m = At(2, -1);
    batcher.Begin();
    batcher.Add(CoinKey("a"), m, Color::White(), Color::Black(), 0.2f);
    batcher.Add(CoinKey("a"), At(-1, 3), Color::White(), Color::Black(), 0.2f);
    batcher.End();
    const RenderBatch& batch = batcher.batches()[0];
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_FLOAT_EQ(batch.instances[0].modelRows[row * 4 + column], m.At(row, column));
    EXPECT_NEAR(batch.boundsMin.x, -1.2f, 1e-5f);
    EXPECT_NEAR(batch.boundsMax.x, 2.2f, 1e-5f);
    EXPECT_NEAR(batch.boundsMin.z, -1.2f, 1e-5f);
    EXPECT_NEAR(batch.boundsMax.z, 3.2f, 1e-5f);
}

}  // namespace
