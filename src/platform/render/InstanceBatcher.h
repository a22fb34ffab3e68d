#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/render/BatchKey.h"
#include "platform/render/Material.h"
#include "platform/render/RenderBatch.h"

// Groups a frame's pieces into instanced draws by mesh and material. Begin, Add each piece, End; the
// batches keep their memory from frame to frame, so a steady board allocates nothing.
class InstanceBatcher {
public:
    void Begin();
    // boundingRadius is the piece's extent round its position, in world units. keyHash is key.Hash(),
    // which renderers keep so the frame need not hash every piece again. The material gives the
    // piece's own colour, glow and surface.
    void Add(const BatchKey& key, std::size_t keyHash, const Matrix4x4& model, const Material& material,
             float boundingRadius);
    void Add(const BatchKey& key, const Matrix4x4& model, Color color, Color emissive, float boundingRadius) {
        Material material;
        material.color = color;
        material.emissive = emissive;
        Add(key, key.Hash(), model, material, boundingRadius);
    }
    // Drops kinds that had no piece this frame and orders the rest: solid batches before see-through
    // ones, and among the solid ones shadow casters of one mesh side by side, so the shadow pass can
    // draw them with one call.
    void End();

    // Valid after End: every batch has at least one instance.
    const std::vector<RenderBatch>& batches() const { return mBatches; }
    std::size_t instanceCount() const { return mInstanceCount; }

private:
    // A board has a few dozen kinds at most: a scan of their hashes beats a hash map.
    std::size_t Find(const BatchKey& key, std::size_t keyHash) const;

    std::vector<RenderBatch> mBatches;
    std::vector<std::size_t> mHashes;  // beside mBatches
    std::size_t mInstanceCount = 0;
    // Pieces of one kind tend to come one after another; this skips the lookup for them.
    std::size_t mLastBatch = static_cast<std::size_t>(-1);
};
