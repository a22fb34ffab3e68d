/*
 * Reads, replaces and sets aside whole state files, building each new version beside the old one
 * and swapping it in by rename.
 */
#include "platform/outside/SimulatorFile.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace SimulatorFile {

std::optional<std::string> Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
    // The temporary file sits in the target's own directory because a rename replaces a file in
    // one step only within one filesystem.
    std::filesystem::path temp = file;
    temp += ".tmp";
    bool written = false;
    if (std::FILE* out = std::fopen(temp.c_str(), "wb")) {
        // The order matters: fflush hands the C buffer to the system, and only then can fsync put
        // it on disk.
        written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                  ::fsync(::fileno(out)) == 0;
        // fclose stands on the left so the stream is closed even after a failed write.
        written = std::fclose(out) == 0 && written;
    }
    std::error_code ec;
    if (written) std::filesystem::rename(temp, file, ec);
    if (!written || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    std::filesystem::path aside = file;
    aside += ".broken-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    return aside;
}

}  // namespace SimulatorFile
