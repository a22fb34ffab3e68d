#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// How scene data overrides other scene data (a scene over the scene it extends, a scene entry over its
// prefab): fields of the override replace the base's; children merge with the base's children of the
// same name; components merge with the base's component of the same type (field by field). Children and
// components that match nothing are appended. With repeated names or types the n-th match the n-th.
class JsonMerge {
public:
    static nlohmann::json MergeObject(const nlohmann::json& base, const nlohmann::json& over);
    // Merges an override list into a base list of objects (matched by "name") or components ("type").
    static nlohmann::json MergeList(const nlohmann::json& base, const nlohmann::json& over,
                                    std::string_view key);
    // The text at key of an object, or "" when it is missing or not a text.
    static std::string TextField(const nlohmann::json& object, std::string_view key);
};
