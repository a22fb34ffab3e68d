// The board's 3D pass.
//
// Design note. A frame uploads every batch's instances into one buffer (a fresh store each frame, so
// the driver never waits on the last frame's reads), then:
//   1. the shadow map: an orthographic view along the sun fitted round the shadow casters across the
//      light and round everything in depth (a shadow falls on what lies beyond its caster), one draw per
//      casting mesh (batches of one mesh lie side by side), coins as plain low prisms;
//   2. the lit pass: one instanced draw per batch (mesh and texture; the rest of the material travels
//      per piece), solid ones with depth writes, then see-through ones blended over them. Solid coins
//      of one shape take their faces from one atlas (the cell travels per piece), so every coin kind
//      on the board shares a single draw. Solid
//      pieces go nearest first, batches by their nearest piece and pieces within a batch too: with a
//      software rasteriser lighting is most of a frame, and the depth test then drops the pixels of
//      pieces hidden under others before they are lit.
// So a board costs a draw per coin shape, per other mesh and texture, and one per casting mesh whatever
// the number of pieces, and a kind's mesh is made once, the first time it is drawn.
#include "platform/render/BoardPass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/render/BoardShaders.h"
#include "platform/render/MeshGenerator.h"
#include "platform/render/ViewMath.h"

namespace {

std::string Source(const char* a, const char* b = "") {
    return std::string("#version 300 es\n") + a + b;
}

Vector3 Linear(Color c) {
    return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f)};
}

void SetMatrix(GLint location, const Matrix4x4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, m.m.data());
}

void SetVector(GLint location, Vector3 v) {
    glUniform3f(location, v.x, v.y, v.z);
}

// The light's view of a box: min and max of its eight corners.
void Extend(const Matrix4x4& lightView, Vector3 lo, Vector3 hi, Vector3& outMin, Vector3& outMax) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        const Vector3 q = lightView.MultiplyPoint(p);
        outMin = {std::min(outMin.x, q.x), std::min(outMin.y, q.y), std::min(outMin.z, q.z)};
        outMax = {std::max(outMax.x, q.x), std::max(outMax.y, q.y), std::max(outMax.z, q.z)};
    }
}

}  // namespace

BoardPass::BoardPass()
    : mLit(Source(BoardShaders::kInstanceInputs, BoardShaders::kLitVertex).c_str(),
           Source(BoardShaders::kLitFragment).c_str()),
      mDepth(Source(BoardShaders::kInstanceInputs, BoardShaders::kDepthVertex).c_str(),
             Source(BoardShaders::kDepthFragment).c_str()) {
    if (!valid()) {
        Debug::LogError("the board shaders did not build: " + error());
        return;
    }
    mShadowMap = std::make_unique<ShadowMap>(kShadowMapSize);
    glGenBuffers(1, &mInstanceBuffer);
}

BoardPass::~BoardPass() {
    if (mInstanceBuffer) glDeleteBuffers(1, &mInstanceBuffer);
}

std::size_t BoardPass::gpuBytes() const {
    std::size_t bytes = mTextures.gpuBytes() + mFaces.gpuBytes() + (mShadowMap ? mShadowMap->gpuBytes() : 0) +
                        mInstanceCapacity;
    for (const auto& [key, meshes] : mMeshes)
        bytes += meshes.bytes();
    return bytes;
}

const BoardPass::Meshes& BoardPass::MeshFor(const MeshKey& key) {
    auto found = mMeshes.find(key);
    if (found == mMeshes.end()) {
        Meshes meshes;
        meshes.lit = std::make_unique<GlMesh>(MeshGenerator::Generate(key));
        if (key.kind == MeshKind::Coin)
            meshes.shadow = std::make_unique<GlMesh>(MeshGenerator::GenerateShadowCaster(key));
        found = mMeshes.emplace(key, std::move(meshes)).first;
    }
    return found->second;
}

void BoardPass::UploadInstances(const View& view, const std::vector<RenderBatch>& batches) {
    const Vector3 eye = view.cameraPosition;
    const auto distance = [eye](const InstanceData& piece) {
        const float dx = piece.modelRows[3] - eye.x, dy = piece.modelRows[7] - eye.y,
                    dz = piece.modelRows[11] - eye.z;
        return dx * dx + dy * dy + dz * dz;
    };
    mStaging.clear();
    mRuns.clear();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const RenderBatch& batch = batches[i];
        const BatchKey& key = batch.key;
        // Solid coins of every face in the atlas share a draw; the batcher puts batches of one mesh
        // side by side.
        std::optional<int> cell;
        if (key.mesh.kind == MeshKind::Coin && !key.transparent) cell = mFaces.Cell(key.texture);
        const bool joins = cell && !mRuns.empty() && mRuns.back().faces &&
                           batches[mRuns.back().batch].key.mesh == key.mesh &&
                           batches[mRuns.back().batch].key.castShadows == key.castShadows;
        if (!joins) mRuns.push_back({i, mStaging.size(), 0, 0.0f, cell.has_value()});
        Run& run = mRuns.back();
        const std::size_t start = mStaging.size();
        mStaging.insert(mStaging.end(), batch.instances.begin(), batch.instances.end());
        run.count += batch.instances.size();
        if (cell) {
            for (std::size_t k = start; k < mStaging.size(); ++k)
                mStaging[k].emissive[3] += 2.0f * static_cast<float>(*cell);
        }
    }
    for (Run& run : mRuns) {
        if (batches[run.batch].key.transparent) continue;
        const auto begin = mStaging.begin() + static_cast<std::ptrdiff_t>(run.first);
        const auto end = begin + static_cast<std::ptrdiff_t>(run.count);
        std::sort(begin, end, [&distance](const InstanceData& a, const InstanceData& b) {
            return distance(a) < distance(b);
        });
        run.nearest = distance(*begin);
    }
    mLitOrder.clear();
    for (std::size_t i = 0; i < mRuns.size(); ++i)
        mLitOrder.push_back(i);
    std::stable_sort(mLitOrder.begin(), mLitOrder.end(), [this, &batches](std::size_t a, std::size_t b) {
        const bool seeThroughA = batches[mRuns[a].batch].key.transparent;
        const bool seeThroughB = batches[mRuns[b].batch].key.transparent;
        if (seeThroughA != seeThroughB) return seeThroughB;
        return !seeThroughA && mRuns[a].nearest < mRuns[b].nearest;
    });

    const std::size_t bytes = mStaging.size() * sizeof(InstanceData);
    glBindBuffer(GL_ARRAY_BUFFER, mInstanceBuffer);
    // A fresh store each frame, so the driver never waits for last frame's draws.
    mInstanceCapacity = std::max(bytes, mInstanceCapacity);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mInstanceCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), mStaging.data());
}

Matrix4x4 BoardPass::FitShadow(const View& view, const std::vector<RenderBatch>& batches,
                               float& texelWorld) const {
    const Matrix4x4 lightView = ViewMath::View({}, ViewMath::LookRotation(-view.toLight));
    constexpr float kBig = std::numeric_limits<float>::max();
    Vector3 castMin{kBig, kBig, kBig}, castMax{-kBig, -kBig, -kBig};
    Vector3 allMin = castMin, allMax = castMax;
    for (const RenderBatch& batch : batches) {
        if (batch.key.castShadows) Extend(lightView, batch.boundsMin, batch.boundsMax, castMin, castMax);
        Extend(lightView, batch.boundsMin, batch.boundsMax, allMin, allMax);
    }
    if (castMin.x > castMax.x) {
        texelWorld = 0.0f;
        return {};
    }
    // A little room round the casters, and square texels.
    const float half = std::max(castMax.x - castMin.x, castMax.y - castMin.y) * 0.5f + 0.05f;
    const float cx = (castMin.x + castMax.x) * 0.5f, cy = (castMin.y + castMax.y) * 0.5f;
    texelWorld = 2.0f * half / static_cast<float>(kShadowMapSize);
    // GL views look down -z: the nearest point has the largest z.
    const Matrix4x4 projection = ViewMath::Orthographic(cx - half, cx + half, cy - half, cy + half,
                                                        -allMax.z - 0.1f, -allMin.z + 0.1f);
    return projection * lightView;
}

void BoardPass::Draw(const View& view, const std::vector<RenderBatch>& batches, int viewportWidth,
                     int viewportHeight, RenderStats& stats) {
    if (!valid() || batches.empty()) return;
    UploadInstances(view, batches);

    float texelWorld = 0.0f;
    const bool shadowsOn = view.shadows && view.shadowStrength > 0.0f && mShadowMap && mShadowMap->valid();
    Matrix4x4 lightViewProjection;
    if (shadowsOn) {
        lightViewProjection = FitShadow(view, batches, texelWorld);
        GLint framebuffer = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        DrawShadows(batches, lightViewProjection, stats);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    }
    glViewport(0, 0, viewportWidth, viewportHeight);
    DrawLit(view, batches, lightViewProjection, texelWorld, shadowsOn && texelWorld > 0.0f, stats);
    glBindVertexArray(0);
}

void BoardPass::DrawShadows(const std::vector<RenderBatch>& batches, const Matrix4x4& lightViewProjection,
                            RenderStats& stats) {
    mShadowMap->Begin();
    mDepth.Use();
    SetMatrix(mDepth.Uniform("uLightViewProjection"), lightViewProjection);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    // The depth pass reads no material: casters of one mesh that lie side by side in the instance
    // buffer (the batcher puts them so) go in one draw whatever their textures.
    for (std::size_t i = 0; i < mRuns.size();) {
        const BatchKey& key = batches[mRuns[i].batch].key;
        if (!key.castShadows || key.transparent) {
            ++i;
            continue;
        }
        std::size_t count = mRuns[i].count;
        std::size_t next = i + 1;
        for (; next < mRuns.size(); ++next) {
            const BatchKey& nextKey = batches[mRuns[next].batch].key;
            if (!nextKey.castShadows || nextKey.transparent || !(nextKey.mesh == key.mesh)) break;
            count += mRuns[next].count;
        }
        const Meshes& meshes = MeshFor(key.mesh);
        const GlMesh& mesh = meshes.shadow ? *meshes.shadow : *meshes.lit;
        mesh.BindInstances(mInstanceBuffer, mRuns[i].first * sizeof(InstanceData));
        mesh.DrawInstanced(static_cast<GLsizei>(count));
        ++stats.shadowDrawCalls;
        i = next;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void BoardPass::SetFrameUniforms(const GlProgram& program, const View& view,
                                 const Matrix4x4& lightViewProjection, float shadowTexelWorld,
                                 bool shadowsOn) const {
    program.Use();
    SetMatrix(program.Uniform("uViewProjection"), view.viewProjection);
    SetMatrix(program.Uniform("uLightViewProjection"), lightViewProjection);
    glUniform1f(program.Uniform("uShadowNormalOffset"), shadowTexelWorld * 1.5f);
    glUniform1f(program.Uniform("uShadowTexel"), 1.0f / kShadowMapSize);
    SetVector(program.Uniform("uToLight"), view.toLight.Normalized());
    SetVector(program.Uniform("uLightColor"), Linear(view.lightColor));
    SetVector(program.Uniform("uAmbient"), Linear(view.ambient));
    SetVector(program.Uniform("uCameraPosition"), view.cameraPosition);
    SetVector(program.Uniform("uFogColor"), Linear(view.clearColor));
    glUniform2f(program.Uniform("uFogRange"), view.farPlane * 0.35f, view.farPlane);
    glUniform1i(program.Uniform("uTexture"), 0);
    glUniform1i(program.Uniform("uShadowMap"), 1);
    // Each piece says itself whether shadows fall on it.
    glUniform1f(program.Uniform("uShadowStrength"), shadowsOn ? view.shadowStrength : 0.0f);
}

void BoardPass::DrawLit(const View& view, const std::vector<RenderBatch>& batches,
                        const Matrix4x4& lightViewProjection, float shadowTexelWorld, bool shadowsOn,
                        RenderStats& stats) {
    SetFrameUniforms(mLit, view, lightViewProjection, shadowTexelWorld, shadowsOn);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, mShadowMap ? mShadowMap->depthTexture() : 0);
    glActiveTexture(GL_TEXTURE0);
    const CoinFaceAtlas::Grid grid = mFaces.grid();
    const GLint faceColumns = mLit.Uniform("uFaceColumns");
    glUniform2f(mLit.Uniform("uFaceCell"), grid.cell.x, grid.cell.y);
    glUniform2f(mLit.Uniform("uFaceOrigin"), grid.origin.x, grid.origin.y);
    glUniform2f(mLit.Uniform("uFaceSize"), grid.size.x, grid.size.y);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    for (const std::size_t index : mLitOrder) {
        const Run& run = mRuns[index];
        const BatchKey& key = batches[run.batch].key;
        if (key.transparent) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        glUniform1f(faceColumns, run.faces ? grid.columns : 0.0f);
        glBindTexture(GL_TEXTURE_2D, run.faces ? mFaces.id() : mTextures.Get(key.texture).id());
        const GlMesh& mesh = *MeshFor(key.mesh).lit;
        mesh.BindInstances(mInstanceBuffer, run.first * sizeof(InstanceData));
        mesh.DrawInstanced(static_cast<GLsizei>(run.count));
        ++stats.boardDrawCalls;
        stats.triangles += static_cast<std::size_t>(mesh.indexCount() / 3) * run.count;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}
