/*
 * Feeds coloured, posed pieces to the batcher and checks how they are grouped into draws. A frame
 * runs Begin, any number of Add calls, then End, and the tests read the batches after End. Pieces
 * with equal keys share a batch, while colour, glow and surface settings travel in the instance.
 * Several tests run a second frame on the same batcher, since what it keeps between frames must
 * not leak into the new draw list.
 */
#include "platform/render/InstanceBatcher.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// Gives pieces different places and turns, x * 10 degrees about y, so their matrices can be told
// apart.
Matrix4x4 At(float x, float z) {
    return Matrix4x4::TRS({x, 0.025f, z}, Quaternion::Euler(0, x * 10, 0), Vector3::One() * 0.15f);
}

// Finds a batch by key rather than by position, because End may reorder the batches. A kind that
// is not drawn counts as 0.
std::size_t Count(const InstanceBatcher& b, const BatchKey& key) {
    for (const RenderBatch& batch : b.batches())
        if (batch.key == key) return batch.instances.size();
    return 0;
}

TEST(InstanceBatcherTest, FiveHundredCoinsOfThreeKindsMakeThreeDraws) {
    const BatchKey kinds[3] = {CoinKey("coin_face_gold"), CoinKey("coin_face_silver"), CoinKey("bill")};
    InstanceBatcher batcher;
    // The second round repeats the same pieces: if Begin left old instances behind, the count
    // would be 1000 instead of 500.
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
        // Kind 0 takes i = 0, 3, ..., 498, which is 167 pieces; the other two get 167 and 166.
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
    // The blue values 0.2 and 0.85 show that the two pieces kept their own colours, in the order
    // they were added.
    EXPECT_FLOAT_EQ(instances[0].color[2], 0.2f);
    EXPECT_FLOAT_EQ(instances[1].color[2], 0.85f);
    EXPECT_FLOAT_EQ(instances[1].emissive[0], 0.5f);
}

// Takes a whole material, unlike CoinKey, so the test below can see which of its fields
// BatchKey::From lets into the key.
BatchKey CoinKeyFor(const Material& material, float thickness = 0.05f) {
    MeshShape shape;
    shape.kind = MeshKind::Coin;
    shape.radius = 0.15f;
    shape.thickness = thickness;
    return BatchKey::From(shape.Key(), material);
}

TEST(InstanceBatcherTest, OnlyMeshTextureShadowCastingAndBlendingSplitTheDraw) {
    Material plain;
    plain.texture = "face";
    struct Case {
        const char* what;
        Material material;
        float thickness;
        bool splits;
    };
    // Copies the plain material and changes one thing, so a split can be blamed on that field
    // alone.
    const auto with = [&plain](auto change) {
        Material m = plain;
        change(m);
        return m;
    };
    // With the radius fixed at 0.15, a thickness of 0.08 instead of 0.05 changes the coin's
    // proportions and so its mesh. The last four cases change settings that are carried per
    // instance, so both pieces stay in one draw.
    const Case cases[] = {
        {"another mesh", plain, 0.08f, true},
        {"another texture", with([](Material& m) { m.texture = "other"; }), 0.05f, true},
        {"no shadow cast", with([](Material& m) { m.castShadows = false; }), 0.05f, true},
        {"see-through", with([](Material& m) { m.color.a = 0.5f; }), 0.05f, true},
        {"shinier", with([](Material& m) { m.shininess = 120.0f; }), 0.05f, false},
        {"metal", with([](Material& m) { m.metallic = 1.0f; }), 0.05f, false},
        {"tiled", with([](Material& m) {
             m.tiling = {3.0f, 2.0f};
         }),
         0.05f, false},
        {"no shadow received", with([](Material& m) { m.receiveShadows = false; }), 0.05f, false},
    };
    for (const Case& c : cases) {
        InstanceBatcher batcher;
        batcher.Begin();
        // This form of Add takes the key's hash from the caller, who must pass the hash of that
        // very key, and reads colour and surface from the material.
        batcher.Add(CoinKeyFor(plain), CoinKeyFor(plain).Hash(), At(0, 0), plain, 0.16f);
        const BatchKey key = CoinKeyFor(c.material, c.thickness);
        batcher.Add(key, key.Hash(), At(1, 0), c.material, 0.16f);
        batcher.End();
        EXPECT_EQ(batcher.batches().size(), c.splits ? 2u : 1u) << c.what;
    }
}

TEST(InstanceBatcherTest, EachPieceCarriesItsOwnSurface) {
    Material dull;
    Material shiny;
    shiny.shininess = 90.0f;
    shiny.metallic = 1.0f;
    shiny.tiling = {3.0f, 2.0f};
    shiny.receiveShadows = false;
    InstanceBatcher batcher;
    batcher.Begin();
    batcher.Add(CoinKeyFor(dull), CoinKeyFor(dull).Hash(), At(0, 0), dull, 0.16f);
    batcher.Add(CoinKeyFor(shiny), CoinKeyFor(shiny).Hash(), At(1, 0), shiny, 0.16f);
    batcher.End();
    ASSERT_EQ(batcher.batches().size(), 1u);
    const auto& instances = batcher.batches()[0].instances;
    // The surface holds shininess, metallic and the two tiling factors, in that order. The first
    // piece shows the material's defaults: 24, 0 and 1 by 1.
    EXPECT_EQ(instances[0].surface, (std::array<float, 4>{24.0f, 0.0f, 1.0f, 1.0f}));
    // The fourth emissive value is not part of the glow: it is 1 when the piece receives shadows
    // and 0 when it does not.
    EXPECT_EQ(instances[0].emissive[3], 1.0f) << "shadows fall on it";
    EXPECT_EQ(instances[1].surface, (std::array<float, 4>{90.0f, 1.0f, 3.0f, 2.0f}));
    EXPECT_EQ(instances[1].emissive[3], 0.0f);
}

// The shadow pass draws neighbouring casters of one mesh in one call, so the batcher must put them
// side by side however the pieces came in.
TEST(InstanceBatcherTest, SolidCastersOfOneMeshEndUpSideBySide) {
    MeshShape box;
    box.kind = MeshKind::Box;
    Material walls;
    walls.texture = "bricks";
    // Same mesh and texture as the walls, but without a shadow, so it needs a batch of its own,
    // placed after the box that casts.
    Material floor = walls;
    floor.castShadows = false;
    const BatchKey keys[] = {CoinKey("gold"), BatchKey::From(box.Key(), walls), CoinKey("silver"),
                             BatchKey::From(box.Key(), floor), CoinKey("bronze")};
    InstanceBatcher batcher;
    batcher.Begin();
    for (const BatchKey& key : keys)
        batcher.Add(key, At(0, 0), Color::White(), Color::Black(), 0.16f);
    batcher.End();
    ASSERT_EQ(batcher.batches().size(), 5u);
    // Records just the mesh kind and the shadow flag: the order of the three coin textures among
    // themselves is left open.
    std::vector<std::pair<MeshKind, bool>> order;
    for (const RenderBatch& batch : batcher.batches())
        order.emplace_back(batch.key.mesh.kind, batch.key.castShadows);
    const std::vector<std::pair<MeshKind, bool>> expected = {{MeshKind::Coin, true},
                                                             {MeshKind::Coin, true},
                                                             {MeshKind::Coin, true},
                                                             {MeshKind::Box, true},
                                                             {MeshKind::Box, false}};
    EXPECT_EQ(order, expected);
}

TEST(InstanceBatcherTest, SeeThroughDrawsComeAfterSolidOnes) {
    InstanceBatcher batcher;
    BatchKey faded = CoinKey("face");
    // Set by hand because CoinKey builds an opaque material. The key alone decides the place in
    // the order, and this piece goes in first to show that End moves it to the back.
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
    // Kind b was drawn in the last frame but not added in this one, so it must have no batch now.
    EXPECT_EQ(Count(batcher, CoinKey("b")), 0u);
}

TEST(InstanceBatcherTest, KindsThatLeaveTheBoardLeaveTheDrawList) {
    InstanceBatcher batcher;
    batcher.Begin();
    batcher.Add(CoinKey("a"), At(0, 0), Color::White(), Color::Black(), 0.16f);
    batcher.Add(CoinKey("b"), At(0, 0), Color::White(), Color::Black(), 0.16f);
    batcher.End();
    batcher.Begin();
    // In the frame before, b came second. With a gone it must be the sole batch, and both new
    // pieces must land in it.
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
    // Three rows of four are stored, with the translation at places 3, 7 and 11. The fourth row of
    // such a matrix is 0, 0, 0, 1 and is not kept.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_FLOAT_EQ(batch.instances[0].modelRows[row * 4 + column], m.At(row, column));
    // The last argument of Add is the piece's radius, which widens the bounds around its position:
    // x runs from -1 - 0.2 to 2 + 0.2 and z from -1 - 0.2 to 3 + 0.2.
    EXPECT_NEAR(batch.boundsMin.x, -1.2f, 1e-5f);
    EXPECT_NEAR(batch.boundsMax.x, 2.2f, 1e-5f);
    EXPECT_NEAR(batch.boundsMin.z, -1.2f, 1e-5f);
    EXPECT_NEAR(batch.boundsMax.z, 3.2f, 1e-5f);
}

}  // namespace
