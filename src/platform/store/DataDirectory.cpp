/*
 * Picks the data folder from the override, the platform or a local fallback, and makes sure it
 * exists where it can.
 */
#include "platform/store/DataDirectory.h"

#include <SDL.h>

#include "platform/engine/Debug.h"

namespace {

std::optional<std::filesystem::path> PlatformFolder() {
    // Works without SDL_Init, and creates the folder itself.
    char* folder = SDL_GetPrefPath("coinpusher", "coinpusher");
    if (folder == nullptr) return std::nullopt;
    // SDL hands over ownership of the string, so it is copied into the path before being freed.
    std::filesystem::path path(folder);
    SDL_free(folder);
    return path;
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::optional<std::filesystem::path>& override) {
    std::filesystem::path directory;
    if (override) {
        directory = *override;
    } else if (std::optional<std::filesystem::path> folder = PlatformFolder()) {
        directory = *folder;
    } else {
        directory = "save";
    }
    std::error_code ec;
    // The error_code overload reports failure without throwing; a folder that already exists is no
    // error.
    std::filesystem::create_directories(directory, ec);
    if (ec)
        Debug::LogError("store: cannot create the data folder " + directory.string() + ": " + ec.message());
    return directory;
}
