/*
 * Keeps preferences in a map inside the shared Data block, so the values outlive the backend for
 * as long as someone else holds the block.
 */
#include "platform/store/MemoryPrefsBackend.h"

MemoryPrefsBackend::MemoryPrefsBackend() : MemoryPrefsBackend(std::make_shared<Data>()) {}

MemoryPrefsBackend::MemoryPrefsBackend(std::shared_ptr<Data> data) : mData(std::move(data)) {}

bool MemoryPrefsBackend::LoadAll(PrefsContents& out) {
    out = mData->values;
    return true;
}

bool MemoryPrefsBackend::Apply(const PrefsBatch& batch) {
    // Checked before anything is touched, so a failed batch leaves the values and the count as
    // they were.
    if (mData->failWrites) return false;
    if (batch.deleteAllFirst) mData->values.clear();
    for (const PrefsBatch::Change& change : batch.changes) {
        if (change.value) {
            // The batch's key is only a view, so the map gets its own copy.
            mData->values.insert_or_assign(std::string(change.key), *change.value);
        } else if (auto it = mData->values.find(change.key); it != mData->values.end()) {
            mData->values.erase(it);
        }
    }
    ++mData->applyCount;
    return true;
}

bool MemoryPrefsBackend::Flush() {
    if (mData->failWrites) return false;
    ++mData->flushCount;
    return true;
}

std::string MemoryPrefsBackend::LastError() const {
    return mData->failWrites ? "simulated write failure" : "";
}
