/*
 * Collects pieces that share a key into one batch each, then drops and reorders batches for
 * drawing. Add appends to the batch it finds or creates and grows that batch's bounds; End
 * compacts and sorts. The batch and hash lists run in parallel by index, so whatever adds, drops
 * or moves an entry in one must do the same in the other.
 */
#include "platform/render/InstanceBatcher.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

void InstanceBatcher::Begin() {
    // Emptied batches stay in the list with their key and storage, ready for the same kind of
    // piece; one that is still empty at End is dropped there.
    for (RenderBatch& batch : mBatches)
        batch.instances.clear();
    mInstanceCount = 0;
    // The largest index fails the range test in Add, so the first piece of the frame is looked up.
    mLastBatch = static_cast<std::size_t>(-1);
}

std::size_t InstanceBatcher::Find(const BatchKey& key, std::size_t keyHash) const {
    for (std::size_t i = 0; i < mHashes.size(); ++i) {
        // The hash is only a quick filter. The key comparison decides, so two keys with the same
        // hash still get separate batches.
        if (mHashes[i] == keyHash && mBatches[i].key == key) return i;
    }
    // The list's size stands for "not found", which Add takes as the index of the batch it is
    // about to append.
    return mBatches.size();
}

void InstanceBatcher::Add(const BatchKey& key, std::size_t keyHash, const Matrix4x4& model,
                          const Material& material, float boundingRadius) {
    std::size_t index = mLastBatch;
    if (index >= mBatches.size() || mHashes[index] != keyHash || !(mBatches[index].key == key)) {
        index = Find(key, keyHash);
        if (index == mBatches.size()) {
            mBatches.push_back({key, {}, {}, {}});
            mHashes.push_back(keyHash);
        }
        mLastBatch = index;
    }
    RenderBatch& batch = mBatches[index];
    InstanceData& instance = batch.instances.emplace_back();
    // The matrix's bottom row is left out: twelve floats, row by row, with element (2, 3) at index
    // 11.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            instance.modelRows[row * 4 + column] = model.At(row, column);
    }
    const Color& color = material.color;
    const Color& emissive = material.emissive;
    instance.color = {color.r, color.g, color.b, color.a};
    // The fourth emissive component carries the receive-shadows flag in place of an alpha.
    instance.emissive = {emissive.r, emissive.g, emissive.b, material.receiveShadows ? 1.0f : 0.0f};
    instance.surface = {material.shininess, material.metallic, material.tiling.x, material.tiling.y};

    const Vector3 p = model.Translation();
    const Vector3 r{boundingRadius, boundingRadius, boundingRadius};
    // Begin leaves the old bounds in place, so the first piece must overwrite them and later ones
    // extend them. A piece at x = 2 with radius 0.5 gives 1.5 to 2.5; another at x = 4 widens that
    // to 4.5.
    if (batch.instances.size() == 1) {
        batch.boundsMin = p - r;
        batch.boundsMax = p + r;
    } else {
        batch.boundsMin = {std::min(batch.boundsMin.x, p.x - r.x), std::min(batch.boundsMin.y, p.y - r.y),
                           std::min(batch.boundsMin.z, p.z - r.z)};
        batch.boundsMax = {std::max(batch.boundsMax.x, p.x + r.x), std::max(batch.boundsMax.y, p.y + r.y),
                           std::max(batch.boundsMax.z, p.z + r.z)};
    }
    ++mInstanceCount;
}

void InstanceBatcher::End() {
    // Kinds without a piece this frame go; the solid ones are drawn before the see-through ones, and
    // solid casters of one mesh follow each other (their instances then lie side by side in the
    // uploaded buffer). See-through ones keep the order they came in.
    std::vector<std::size_t> order;
    order.reserve(mBatches.size());
    for (std::size_t i = 0; i < mBatches.size(); ++i) {
        if (!mBatches[i].instances.empty()) order.push_back(i);
    }
    // Solid casters rank (false, false, kind, proportions), solid non-casters (false, true, kind,
    // proportions). See-through batches all rank (true, true, 0, zeros), so they compare equal
    // whatever their mesh.
    const auto rank = [this](std::size_t i) {
        const BatchKey& k = mBatches[i].key;
        return std::tuple(k.transparent, k.transparent || !k.castShadows,
                          k.transparent ? 0 : static_cast<int>(k.mesh.kind),
                          k.transparent ? std::array<float, 3>{} : k.mesh.proportions);
    };
    // The sort has to be stable: equal ranks are what keeps see-through batches in their order of
    // arrival.
    std::stable_sort(order.begin(), order.end(),
                     [&rank](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
    // When nothing was dropped or moved, the order reads 0, 1, 2 and so on, and the lists can stay
    // as they are without a rebuild.
    bool same = order.size() == mBatches.size();
    for (std::size_t i = 0; same && i < order.size(); ++i)
        same = order[i] == i;
    if (same) return;
    std::vector<RenderBatch> batches;
    std::vector<std::size_t> hashes;
    batches.reserve(order.size());
    hashes.reserve(order.size());
    for (std::size_t i : order) {
        batches.push_back(std::move(mBatches[i]));
        hashes.push_back(mHashes[i]);
    }
    mBatches = std::move(batches);
    mHashes = std::move(hashes);
    // The remembered index referred to the old order and could now name another batch.
    mLastBatch = static_cast<std::size_t>(-1);
}
