/*
 * Builds renderers from scene settings and checks the shape, material, batch key and model matrix
 * they arrive at. Settings pass through the fixture's Make, and complaints about them land in its
 * log. The batch key has to follow the material, including later colour changes, because it
 * decides which draw the piece joins. The matrix tests push points of the unit mesh through
 * ModelMatrix and compare where they end up.
 */
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "RenderTestContext.h"

namespace {

class MeshRendererTest : public RenderTestContext {};

TEST_F(MeshRendererTest, ReadsItsShapeAndMaterialFromTheScene) {
    MeshRenderer* r = Make<MeshRenderer>("Coin", {}, {},
                                         {{"mesh", "coin"},
                                          {"radius", 0.15},
                                          {"thickness", 0.05},
                                          {"bevel", 0.008},
                                          {"texture", "coin_face"},
                                          {"color", "#FFC93C"},
                                          {"metallic", 1},
                                          {"shininess", 90},
                                          {"emissive", {0.1, 0.2, 0.3}}});
    EXPECT_EQ(r->shape().kind, MeshKind::Coin);
    // The unit coin has radius 1, so its scale is the radius itself.
    EXPECT_FLOAT_EQ(r->meshScale().x, 0.15f);
    EXPECT_EQ(r->material().texture, "coin_face");
    // The green part of #FFC93C is C9, or 201, which makes 201 / 255 = 0.788.
    EXPECT_NEAR(r->material().color.g, 0xC9 / 255.0f, 1e-4f);
    EXPECT_EQ(r->material().metallic, 1.0f);
    EXPECT_EQ(r->batchKey().texture, "coin_face");
    EXPECT_FALSE(r->batchKey().transparent);
    EXPECT_TRUE(r->batchKey().castShadows);
    EXPECT_EQ(log.Count(Debug::Level::Error), 0);
}

// A bad value must be named in the log, and the renderer must still come out drawable.
TEST_F(MeshRendererTest, BadSettingsAreReportedAndReplaced) {
    struct Case {
        nlohmann::json settings;
        const char* field;
    };
    const Case cases[] = {
        {{{"mesh", "teapot"}}, "mesh"},
        {{{"mesh", "coin"}, {"radius", -1}}, "radius"},
        {{{"mesh", "box"}, {"size", {1, 0, 1}}}, "size"},
        {{{"mesh", "sphere"}, {"shininess", -5}}, "shininess"},
    };
    for (const Case& c : cases) {
        // Messages pile up in the fixture's log, so it is emptied to make sure the report belongs
        // to this case.
        log.lines.clear();
        MeshRenderer* r = Make<MeshRenderer>("Piece", {}, {}, c.settings);
        EXPECT_TRUE(log.Contains(std::string("field '") + c.field + "'")) << c.settings.dump();
        const Vector3 s = r->meshScale();
        // A zero scale would flatten the piece and a negative one would mirror it, turning its
        // triangles' winding around.
        EXPECT_TRUE(s.x > 0 && s.y > 0 && s.z > 0) << c.settings.dump();
    }
}

TEST_F(MeshRendererTest, PlanesDoNotCastShadowsUnlessAsked) {
    EXPECT_FALSE(Make<MeshRenderer>("Floor", {}, {}, {{"mesh", "plane"}})->batchKey().castShadows);
    // The plane's default gives way to an explicit setting.
    EXPECT_TRUE(Make<MeshRenderer>("Sign", {}, {}, {{"mesh", "plane"}, {"castShadows", true}})
                    ->batchKey()
                    .castShadows);
}

TEST_F(MeshRendererTest, FadingAPieceMovesItToTheSeeThroughDraws) {
    MeshRenderer* r = Make<MeshRenderer>("Coin", {}, {}, {{"mesh", "coin"}});
    r->SetColor({1, 1, 1, 0.5f});
    EXPECT_TRUE(r->batchKey().transparent);
    // Back at alpha 1 the piece must return to the solid draws, so the key is worked out from the
    // current colour and does not stay transparent after one fade.
    r->SetColor({1, 0, 0, 1});
    EXPECT_FALSE(r->batchKey().transparent);
}

TEST_F(MeshRendererTest, TheModelMatrixCarriesTheObjectPoseAndTheShapesSize) {
    GameObject* parent = GameObject::Create("Board");
    parent->transform()->SetLocalPosition({0, 1, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    // The order of steps shows in the numbers: the box's size comes first, then its own turn and
    // position, then the parent. Were the size applied after the turn, the corner below would land
    // at x = 5 and z = -4 instead of 6 and -3.
    MeshRenderer* r = Make<MeshRenderer>("Table", {1, 0, 0}, {0, 90, 0},
                                         {{"mesh", "box"}, {"size", {3, 0.2, 4}}}, parent->transform());
    const Matrix4x4 m = r->ModelMatrix();
    const Vector3 corner = m.MultiplyPoint({0.5f, 0.5f, 0.5f});
    // Local corner (1.5, 0.1, 2) turned 90 degrees about y is (2, 0.1, -1.5), then moved by (1, 0, 0),
    // scaled by 2 and lifted by 1.
    EXPECT_NEAR(corner.x, 6.0f, 1e-4f);
    EXPECT_NEAR(corner.y, 1.2f, 1e-4f);
    EXPECT_NEAR(corner.z, -3.0f, 1e-4f);
}

TEST_F(MeshRendererTest, ACoinAlongZShowsItsFacesAlongTheObjectsZ) {
    const nlohmann::json coin = {{"mesh", "coin"}, {"radius", 0.15}, {"thickness", 0.05}};
    // A copy that differs in the axis alone, so a difference between the two matrices comes from
    // that setting.
    nlohmann::json alongZ = coin;
    alongZ["axis"] = "z";
    const Matrix4x4 upright = Make<MeshRenderer>("Upright", {}, {}, coin)->ModelMatrix();
    const Matrix4x4 turned = Make<MeshRenderer>("Turned", {}, {}, alongZ)->ModelMatrix();
    // The upright coin's face normal (its y) becomes the object's z; the rim along x stays.
    const Vector3 up = upright.MultiplyPoint({0.0f, 1.0f, 0.0f});
    const Vector3 face = turned.MultiplyPoint({0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(face.x, 0.0f, 1e-5f);
    EXPECT_NEAR(face.y, 0.0f, 1e-5f);
    // Compared with its sign, so the face that looked along +y must now look along +z and not
    // along -z.
    EXPECT_NEAR(face.z, up.y, 1e-5f);
    EXPECT_NEAR(turned.MultiplyPoint({1.0f, 0.0f, 0.0f}).x, upright.MultiplyPoint({1.0f, 0.0f, 0.0f}).x,
                1e-5f);
}

}  // namespace
