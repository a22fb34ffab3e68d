#pragma once

#include "platform/engine/Debug.h"

// Counts the warning and error lines logged while it lives and passes every line on to the sink that was
// there before (or to stderr as the log itself would), so a run's summary can say how many faults the
// game reported. Installed for one run; restores the previous sink when it goes.
class RunLogCounter {
public:
    // verbose: info lines reach stderr too (as with the log's own switch).
    explicit RunLogCounter(bool verbose);
    ~RunLogCounter();
    RunLogCounter(const RunLogCounter&) = delete;
    RunLogCounter& operator=(const RunLogCounter&) = delete;

    int errors() const { return mErrors; }
    int warnings() const { return mWarnings; }

private:
    void Receive(Debug::Level level, std::string_view message);

    Debug::Sink mPrevious;
    bool mVerbose;
    int mErrors = 0;
    int mWarnings = 0;
};
