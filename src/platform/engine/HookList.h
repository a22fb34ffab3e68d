#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

// Frame hooks that other systems (physics, store, renderer) register with the engine, per phase, run in
// registration order. Hooks added or removed while a phase runs take effect from its next run.
class HookList {
public:
    enum class Phase { FrameStart, Physics, EndOfFrame, Render, Count };
    using Hook = std::function<void()>;

    int Add(Phase phase, Hook hook);
    void Remove(int id);
    void Run(Phase phase);

private:
    struct Entry {
        int id;
        std::shared_ptr<const Hook> hook;
        bool removed = false;
    };

    std::array<std::vector<Entry>, static_cast<std::size_t>(Phase::Count)> mPhases;
    int mNextId = 1;
    int mRunning = 0;
};
