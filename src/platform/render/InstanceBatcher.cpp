#include "platform/render/InstanceBatcher.h"

#include <algorithm>
#include <utility>

void InstanceBatcher::Begin() {
    for (RenderBatch& batch : mBatches)
        batch.instances.clear();
    mInstanceCount = 0;
    mLastBatch = static_cast<std::size_t>(-1);
}

std::size_t InstanceBatcher::Find(const BatchKey& key, std::size_t keyHash) const {
    for (std::size_t i = 0; i < mHashes.size(); ++i) {
        if (mHashes[i] == keyHash && mBatches[i].key == key) return i;
    }
    return mBatches.size();
}

void InstanceBatcher::Add(const BatchKey& key, std::size_t keyHash, const Matrix4x4& model, Color color,
                          Color emissive, float boundingRadius) {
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
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            instance.modelRows[row * 4 + column] = model.At(row, column);
    }
    instance.color = {color.r, color.g, color.b, color.a};
    instance.emissive = {emissive.r, emissive.g, emissive.b, 0.0f};

    const Vector3 p = model.Translation();
    const Vector3 r{boundingRadius, boundingRadius, boundingRadius};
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
    // Kinds without a piece this frame go; the solid ones are drawn before the see-through ones.
    std::vector<std::size_t> order;
    order.reserve(mBatches.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < mBatches.size(); ++i) {
            if (!mBatches[i].instances.empty() && mBatches[i].key.transparent == (pass == 1))
                order.push_back(i);
        }
    }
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
    mLastBatch = static_cast<std::size_t>(-1);
}
