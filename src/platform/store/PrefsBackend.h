#pragma once

#include <string>

#include "platform/store/PrefsBatch.h"
#include "platform/store/PrefsValue.h"

// Where PrefsStore keeps its values between runs: one SQLite file in the game, memory in tests.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;

    // Reads every stored value into out; false when the store cannot be read.
    [[nodiscard]] virtual bool LoadAll(PrefsContents& out) = 0;
    // Applies the whole batch or, on failure, none of it. Once it returns true the batch survives the
    // process being killed.
    [[nodiscard]] virtual bool Apply(const PrefsBatch& batch) = 0;
    // Makes everything applied so far survive a power loss too.
    [[nodiscard]] virtual bool Flush() = 0;

    // What went wrong in the last failed call, for the log.
    virtual std::string LastError() const = 0;
};
