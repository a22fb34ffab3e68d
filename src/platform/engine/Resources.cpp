/*
 * Turns relative resource names into file contents. Reads pass through FullPath, which checks the
 * name as text before joining it to Root, and LoadJson builds on LoadText. Failures come back as
 * nullopt; a missing file is not logged, while a refused name or bad JSON is.
 */
#include "platform/engine/Resources.h"

#include <fstream>
#include <sstream>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {

bool HasExtension(std::string_view name) {
    // Only the last segment counts: "v1.2/level" has no extension, so LoadJson adds one.
    std::size_t slash = name.rfind('/');
    std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return last.find('.') != std::string_view::npos && last != "." && last != "..";
}

}  // namespace

std::string Resources::CheckName(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.find('\0') != std::string_view::npos) return "contains a NUL character";
    if (name.find('\\') != std::string_view::npos) return "contains a backslash";
    if (name.front() == '/') return "is an absolute path";
    if (name.size() >= 2 && name[1] == ':') return "names a drive";
    std::size_t start = 0;
    // Whole segments are compared, so "a..b" passes. After a trailing slash start equals the size,
    // which substr accepts as an empty part.
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        std::string_view part =
            name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        if (part == "..") return "leaves the assets folder ('..')";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return {};
}

std::filesystem::path Resources::Root() {
    Engine* engine = Engine::Current();
    return engine ? engine->settings().assetsDir : std::filesystem::path{};
}

std::optional<std::filesystem::path> Resources::FullPath(std::string_view name) {
    std::string why = CheckName(name);
    if (!why.empty()) {
        // The name may come from outside; show it escaped of control bytes.
        std::string shown;
        // A line break in the name would otherwise split the log entry. The cast keeps bytes from
        // 0x80 up from counting as negative where char is signed.
        for (char c : name)
            shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
        Debug::LogError("resource '" + shown + "' refused: " + why);
        return std::nullopt;
    }
    // Without an engine Root() is empty, and the name would resolve against the working directory.
    if (!Engine::Current()) {
        Debug::LogError("resource '" + std::string(name) + "' not read: no engine is running");
        return std::nullopt;
    }
    return Root() / std::filesystem::path(std::string(name));
}

bool Resources::Exists(std::string_view name) {
    // Checked here first so that a refused name just gives false; FullPath would log it.
    if (!CheckName(name).empty()) return false;
    std::optional<std::filesystem::path> path = FullPath(name);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    std::optional<std::filesystem::path> path = FullPath(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        Debug::LogError("resource '" + std::string(name) + "' cannot be opened");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing, and str() then returns an empty string, not nullopt.
    text << in.rdbuf();
    return text.str();
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view name) {
    std::string full(name);
    if (!HasExtension(name)) full += ".json";
    std::optional<std::string> text = LoadText(full);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError("resource '" + full + "' is not valid JSON: " + e.what());
        return std::nullopt;
    }
}
