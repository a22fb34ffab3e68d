/*
 * Stores hooks per phase so that a running hook can add or remove others. During a run, Remove
 * only marks entries, which keeps the indices in Run valid; the outermost Run erases them at its
 * end.
 */
#include "platform/engine/HookList.h"

#include <algorithm>

int HookList::Add(Phase phase, Hook hook) {
    // Real ids start at 1, so 0 tells the caller that nothing was registered.
    if (phase == Phase::Count || !hook) return 0;
    int id = mNextId++;
    mPhases[static_cast<std::size_t>(phase)].push_back({id, std::make_shared<const Hook>(std::move(hook))});
    return id;
}

void HookList::Remove(int id) {
    for (auto& entries : mPhases) {
        for (Entry& entry : entries) {
            if (entry.id == id) entry.removed = true;
        }
        if (mRunning == 0) std::erase_if(entries, [](const Entry& e) { return e.removed; });
    }
}

void HookList::Run(Phase phase) {
    auto& entries = mPhases[static_cast<std::size_t>(phase)];
    ++mRunning;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Also skips a hook that an earlier hook removed during this run.
        if (entries[i].removed) continue;
        // Held by a new reference: the hook may add hooks to this phase and move the vector.
        std::shared_ptr<const Hook> hook = entries[i].hook;
        (*hook)();
    }
    --mRunning;
    if (mRunning == 0) {
        for (auto& list : mPhases)
            std::erase_if(list, [](const Entry& e) { return e.removed; });
    }
}
