#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"
#include "platform/render/CoinFaceAtlas.h"
#include "platform/render/GlMesh.h"
#include "platform/render/GlProgram.h"
#include "platform/render/MeshKey.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/TextureCache.h"

// Draws the board's batches in 3D: the sun's shadow map first, then every batch lit, one instanced
// draw each (solid ones nearest first, then see-through ones blended). Meshes are generated and
// uploaded the first time a key is seen and kept; coins cast their shadow with a plain low prism, a
// fraction of the work.
class BoardPass {
public:
    struct View {
        Matrix4x4 viewProjection;
        Vector3 cameraPosition;
        Color clearColor;
        float farPlane = 100.0f;
        Vector3 toLight{0.0f, 1.0f, 0.0f};
        Color lightColor = Color::White();  // times intensity
        Color ambient{0.3f, 0.3f, 0.35f, 1.0f};
        bool shadows = true;
        float shadowStrength = 0.75f;
    };

    static constexpr int kShadowMapSize = 1024;

    BoardPass();
    ~BoardPass();
    BoardPass(const BoardPass&) = delete;
    BoardPass& operator=(const BoardPass&) = delete;

    // False when the shaders did not build (error() says why); Draw then does nothing.
    bool valid() const { return mLit.valid() && mDepth.valid(); }
    std::string error() const { return mLit.error() + mDepth.error(); }
    // Textures, shadow map, meshes and the instance buffer.
    std::size_t gpuBytes() const;

    // Draws into the framebuffer bound now, whose size is viewportWidth x viewportHeight.
    void Draw(const View& view, const std::vector<RenderBatch>& batches, int viewportWidth,
              int viewportHeight, RenderStats& stats);

private:
    struct Meshes {
        std::size_t bytes() const { return lit->bytes() + (shadow ? shadow->bytes() : 0); }
        std::unique_ptr<GlMesh> lit;
        std::unique_ptr<GlMesh> shadow;  // the lit one when the kind has no lighter caster
    };

    // One instanced draw, a run of the uploaded buffer: a batch's pieces, or the solid coins of one
    // shape whatever their faces (batch is then the first of theirs).
    struct Run {
        std::size_t batch = 0;
        std::size_t first = 0;
        std::size_t count = 0;
        float nearest = 0.0f;  // squared distance from the eye to the run's nearest piece
        bool faces = false;    // pictures from the coin-face atlas
    };

    const Meshes& MeshFor(const MeshKey& key);
    // Solid batches' pieces go nearest first, so the depth test spares the lighting of what lies
    // behind them; see-through ones keep their order.
    void UploadInstances(const View& view, const std::vector<RenderBatch>& batches);
    // Fits the light's box round the shadow casters (and, in depth, everything they may fall on).
    Matrix4x4 FitShadow(const View& view, const std::vector<RenderBatch>& batches, float& texelWorld) const;
    void DrawShadows(const std::vector<RenderBatch>& batches, const Matrix4x4& lightViewProjection,
                     RenderStats& stats);
    void SetFrameUniforms(const GlProgram& program, const View& view, const Matrix4x4& lightViewProjection,
                          float shadowTexelWorld, bool shadowsOn) const;
    void DrawLit(const View& view, const std::vector<RenderBatch>& batches,
                 const Matrix4x4& lightViewProjection, float shadowTexelWorld, bool shadowsOn,
                 RenderStats& stats);

    GlProgram mLit;
    GlProgram mDepth;
    std::unique_ptr<ShadowMap> mShadowMap;
    TextureCache mTextures;
    CoinFaceAtlas mFaces;
    std::unordered_map<MeshKey, Meshes, MeshKeyHash> mMeshes;
    GLuint mInstanceBuffer = 0;
    std::size_t mInstanceCapacity = 0;
    std::vector<InstanceData> mStaging;
    std::vector<Run> mRuns;
    std::vector<std::size_t> mLitOrder;  // into mRuns
};
