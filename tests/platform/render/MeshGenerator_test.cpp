/*
 * Generates the unit mesh of each listed kind and checks what drawing relies on: unit normals,
 * triangles wound to match them, bounds, and texture coordinates within the picture. One table of
 * kinds feeds both parameterized tests, so a new row is covered by them at once. The coin gets
 * closer tests of its ring count and bevel. The last tests cover MeshShape, which splits a shape
 * into a key for the shared mesh and a scale for its size.
 */
#include "platform/render/MeshGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/MeshShape.h"

namespace {

struct KindCase {
    const char* name;
    MeshKey key;
    Vector3 boundsMin;
    Vector3 boundsMax;
};

// Fills the first two shape parameters and leaves the third at zero. For a coin they are thickness
// and bevel measured against a radius of 1; for a capsule the first is its full height.
MeshKey Key(MeshKind kind, float a = 0.0f, float b = 0.0f) {
    return {kind, {a, b, 0.0f}};
}

// The expected bounds follow from the key: a coin 0.3 thick reaches 0.15 up and down at radius 1,
// and a capsule of height 4 reaches 2. The key shape is not centred in x, where it runs from
// -0.495 to 0.395.
const KindCase kKinds[] = {
    {"coin", Key(MeshKind::Coin, 0.3f, 0.05f), {-1, -0.15f, -1}, {1, 0.15f, 1}},
    {"flat-edged coin", Key(MeshKind::Coin, 0.3f, 0.0f), {-1, -0.15f, -1}, {1, 0.15f, 1}},
    {"box", Key(MeshKind::Box), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"bill", Key(MeshKind::Bill), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"plane", Key(MeshKind::Plane), {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
    {"sphere", Key(MeshKind::Sphere), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"capsule", Key(MeshKind::Capsule, 4.0f), {-1, -2, -1}, {1, 2, 1}},
    {"cylinder", Key(MeshKind::Cylinder), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"key", Key(MeshKind::Key), {-0.495f, -0.045f, -0.175f}, {0.395f, 0.045f, 0.175f}},
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of the struct's raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class MeshKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(MeshKindTest, NormalsAreUnitAndEveryTriangleFacesTheWayItsNormalsPoint) {
    const MeshData mesh = MeshGenerator::Generate(GetParam().key);
    // An empty mesh would pass the loops below without checking anything.
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (const MeshVertex& v : mesh.vertices)
        ASSERT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);
    int facing = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product points to the side from which a, b, c wind in the positive sense, and
        // its length is twice the triangle's area, so a collapsed triangle gives about zero.
        const Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(face.Magnitude(), 1e-9f) << "no degenerate triangles, triangle " << i / 3;
        // On curved parts the three normals differ, so their sum stands for the direction of the
        // whole triangle.
        const Vector3 smooth = a.normal + b.normal + c.normal;
        // The renderer culls by winding: a triangle wound against its normals would vanish.
        ASSERT_GT(Vector3::Dot(face, smooth), 0.0f) << "triangle " << i / 3;
        ++facing;
    }
    EXPECT_EQ(facing * 3, static_cast<int>(mesh.indices.size()));
}

TEST_P(MeshKindTest, FillsItsUnitBoundsAndMapsTexturesInsideThePicture) {
    const MeshData mesh = MeshGenerator::Generate(GetParam().key);
    const KindCase& c = GetParam();
    EXPECT_NEAR(mesh.boundsMin.x, c.boundsMin.x, 0.02f);
    EXPECT_NEAR(mesh.boundsMin.y, c.boundsMin.y, 0.02f);
    EXPECT_NEAR(mesh.boundsMin.z, c.boundsMin.z, 0.02f);
    EXPECT_NEAR(mesh.boundsMax.x, c.boundsMax.x, 0.02f);
    EXPECT_NEAR(mesh.boundsMax.y, c.boundsMax.y, 0.02f);
    EXPECT_NEAR(mesh.boundsMax.z, c.boundsMax.z, 0.02f);
    for (const MeshVertex& v : mesh.vertices) {
        // The slack of 1e-4 allows for float rounding; anything further out would sample beyond
        // the picture.
        ASSERT_GE(v.uv.x, -1e-4f);
        ASSERT_LE(v.uv.x, 1.0f + 1e-4f);
        ASSERT_GE(v.uv.y, -1e-4f);
        ASSERT_LE(v.uv.y, 1.0f + 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, MeshKindTest, ::testing::ValuesIn(kKinds), [](const auto& info) {
    // Test names may hold only letters, digits and underscores, so "flat-edged coin" becomes
    // "flat_edged_coin". Names in the table must still differ after this.
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

TEST(CoinMeshTest, VertexCountFollowsTheProfile) {
    constexpr std::size_t kColumns = MeshGenerator::kCoinSegments + 1;
    // Face, inner wall, rim, bevels and side in one ring run, inner wall, face: 16 rings with a bevel.
    EXPECT_EQ(MeshGenerator::Coin(0.3f, 0.05f).vertices.size(), 16 * kColumns);
    // Without one the edges are sharp: rim top, side and rim bottom are apart.
    EXPECT_EQ(MeshGenerator::Coin(0.3f, 0.0f).vertices.size(), 14 * kColumns);
}

TEST(CoinMeshTest, TheBevelRoundsTheEdgeAndTheFaceSitsBelowTheRim) {
    const float thickness = 0.3f, bevel = 0.06f;
    const MeshData mesh = MeshGenerator::Coin(thickness, bevel);
    const float top = thickness * 0.5f;
    // Starts at the rim's height, so a mesh without a vertex on the axis fails the check below
    // instead of passing unnoticed.
    float faceCentre = top;
    for (const MeshVertex& v : mesh.vertices) {
        const float r = std::hypot(v.position.x, v.position.z);
        // With thickness 0.3 and bevel 0.06 the top lies at 0.15, where the radius may reach 0.94;
        // on the side, at radius 1, the height may reach 0.09. The bevel fills the corner between
        // them.
        if (std::fabs(v.position.y) > top - 1e-4f) {
            EXPECT_LE(r, 1.0f - bevel + 1e-4f) << "the flat top stops short";
        }
        if (r > 1.0f - 1e-4f) {
            EXPECT_LE(std::fabs(v.position.y), top - bevel + 1e-4f) << "the side stops short";
        }
        if (r < 1e-4f && v.position.y > 0) faceCentre = std::min(faceCentre, v.position.y);
    }
    EXPECT_LT(faceCentre, top - 0.01f);
    EXPECT_GT(faceCentre, 0.0f);
}

TEST(CoinMeshTest, ABevelTooWideForTheCoinIsLimited) {
    // The bevel is a hundred times the half thickness of 0.05. Unlimited, it would push vertices
    // out of the coin's outline.
    const MeshData mesh = MeshGenerator::Coin(0.1f, 5.0f);
    for (const MeshVertex& v : mesh.vertices) {
        ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        ASSERT_LE(std::fabs(v.position.y), 0.05f + 1e-4f);
        ASSERT_LE(std::hypot(v.position.x, v.position.z), 1.0f + 1e-4f);
    }
}

TEST(MeshShapeTest, CoinsOfOneShapeShareAMeshWhateverTheirSize) {
    MeshShape small;
    small.kind = MeshKind::Coin;
    small.radius = 0.15f;
    small.thickness = 0.05f;
    small.bevel = 0.008f;
    MeshShape big = small;
    big.radius = 0.3f;
    big.thickness = 0.1f;
    big.bevel = 0.016f;
    // The key holds proportions: 0.05 / 0.15 equals 0.1 / 0.3, and the bevels match likewise.
    // Doubling a float is exact, so the quotients agree to the last bit and compare equal.
    EXPECT_EQ(small.Key(), big.Key());
    EXPECT_FLOAT_EQ(big.Scale().x, 2.0f * small.Scale().x);
    MeshShape thicker = small;
    thicker.thickness = 0.08f;
    EXPECT_FALSE(small.Key() == thicker.Key());
}

TEST(MeshShapeTest, BoxesOfAnySizeAreOneUnitBoxScaled) {
    MeshShape a, b;
    a.size = {3, 0.2f, 4.6f};
    b.size = {0.5f, 0.5f, 0.5f};
    // A box's size goes wholly into the scale, so nothing of it is left in the key.
    EXPECT_EQ(a.Key(), b.Key());
    EXPECT_EQ(a.Scale(), (Vector3{3, 0.2f, 4.6f}));
}

}  // namespace
