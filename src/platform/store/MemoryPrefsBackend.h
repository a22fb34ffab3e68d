#pragma once

#include <memory>

#include "platform/store/PrefsBackend.h"

// A backend in memory, for tests. Its data lives in a shared Data block, so a test can reopen the same
// "disk" with a new backend, make writes fail, and count the writes that reached it.
class MemoryPrefsBackend : public PrefsBackend {
public:
    struct Data {
        PrefsContents values;
        bool failWrites = false;  // Apply and Flush fail while set, as on a full disk
        int applyCount = 0;       // successful Apply calls
        int flushCount = 0;       // successful Flush calls
    };

    MemoryPrefsBackend();
    explicit MemoryPrefsBackend(std::shared_ptr<Data> data);

    bool LoadAll(PrefsContents& out) override;
    bool Apply(const PrefsBatch& batch) override;
    bool Flush() override;
    std::string LastError() const override;

    const std::shared_ptr<Data>& GetData() const { return mData; }

private:
    std::shared_ptr<Data> mData;
};
