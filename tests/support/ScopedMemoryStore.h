#pragma once

#include <memory>

#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"

// The prefs store opened on an in-memory "disk" for one test; what is left uncommitted is dropped at the end.
class ScopedMemoryStore {
public:
    explicit ScopedMemoryStore(std::shared_ptr<MemoryPrefsBackend::Data> disk = nullptr)
        : mDisk(disk ? std::move(disk) : std::make_shared<MemoryPrefsBackend::Data>()) {
        Reopen();
    }
    ~ScopedMemoryStore() { PrefsStore::Abandon(); }
    ScopedMemoryStore(const ScopedMemoryStore&) = delete;
    ScopedMemoryStore& operator=(const ScopedMemoryStore&) = delete;

    // Opens the store afresh on the same disk, as the next start of the game does.
    void Reopen() { PrefsStore::Open(std::make_unique<MemoryPrefsBackend>(mDisk)); }

    const std::shared_ptr<MemoryPrefsBackend::Data>& disk() const { return mDisk; }

private:
    std::shared_ptr<MemoryPrefsBackend::Data> mDisk;
};
