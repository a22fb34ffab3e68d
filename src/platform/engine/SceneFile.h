#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads "scenes/<name>.json" and the chain of scenes it extends into one list of object descriptions.
// The base scene's objects come first; an object of the extending scene merges into the base object at
// the same path (JsonMerge rules) or is appended. A top-level name with slashes ("Canvas/HUD") addresses
// an object deep in the base directly.
class SceneFile {
public:
    // nullopt, with the reason logged, when the scene or a scene it extends is missing or malformed.
    static std::optional<nlohmann::json> LoadObjects(std::string_view name);

private:
    static std::optional<nlohmann::json> Load(std::string_view name, std::vector<std::string>& chain);
    static void MergeAtPath(nlohmann::json& objects, const nlohmann::json& over, std::string_view sceneName);
    static nlohmann::json* FindNode(nlohmann::json& objects, std::string_view path);
};
