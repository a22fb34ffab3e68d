#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/engine/Debug.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/PrefsStore.h"

// What every fuzz target shares: the game's warnings go nowhere (a damaged input is expected to warn),
// a fresh in-memory store per input, and a scratch folder of the process.
namespace FuzzSupport {

inline void Quiet() {
    Debug::SetSink([](Debug::Level, std::string_view) {});
}

// A new in-memory store holding nothing; what an input leaves behind is dropped with it.
inline void FreshStore() {
    PrefsStore::Abandon();
    PrefsStore::Open(std::make_unique<MemoryPrefsBackend>(std::make_shared<MemoryPrefsBackend::Data>()));
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process under the system's temp folder, made on first use.
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d = std::filesystem::temp_directory_path() /
                                  ("coinpusher-fuzz-" + std::to_string(static_cast<long>(::getpid())));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace FuzzSupport
