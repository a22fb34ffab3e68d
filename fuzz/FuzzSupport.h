#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"

// What every fuzz target shares: the game's warnings go to the message kinds below instead of the log (a
// damaged input is expected to warn), a fresh in-memory store per input, and a scratch folder.

// libFuzzer's counters, in the runtime it links with.
extern "C" void __sanitizer_cov_8bit_counters_init(uint8_t* start, uint8_t* stop);

namespace FuzzSupport {

// What guides the suite's fixed passes, whose gcc build has no coverage libFuzzer can read: each kind of
// message the game logs for an input (its text without digits, so no time or count tells kinds apart)
// bumps one counter, and an input that makes a new kind, or more of one, is kept to mutate further. Only
// what the input decides reaches the counters, so the same seed gives the same inputs. In the clang
// build they add to the real coverage.
inline uint8_t gMessageKinds[8192];

inline void MarkKind(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) {
        if (c >= '0' && c <= '9') continue;
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    uint8_t& counter = gMessageKinds[hash % sizeof(gMessageKinds)];
    if (counter < 255) ++counter;
}

// Once from LLVMFuzzerInitialize.
inline void Quiet() {
    __sanitizer_cov_8bit_counters_init(gMessageKinds, gMessageKinds + sizeof(gMessageKinds));
    Debug::SetSink([](Debug::Level level, std::string_view text) {
        MarkKind(Debug::LevelName(level));
        MarkKind(text);
    });
}

// A new in-memory store holding nothing; what an input leaves behind is dropped with it.
inline void FreshStore() {
    PrefsStore::Abandon();
    PrefsStore::Open(std::make_unique<MemoryPrefsBackend>(std::make_shared<MemoryPrefsBackend::Data>()));
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process: FUZZ_SCRATCH_DIR when set (the suite's passes give each target a fixed one,
// so no name of the run reaches the compared values), else one under the system's temp folder.
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        const char* fixed = std::getenv("FUZZ_SCRATCH_DIR");
        std::filesystem::path d =
            fixed && *fixed ? std::filesystem::path(fixed)
                            : std::filesystem::temp_directory_path() /
                                  ("coinpusher-fuzz-" + std::to_string(static_cast<long>(::getpid())));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace FuzzSupport
