/*
 * Copies the base and lays the override over it, leaving both inputs unchanged. MergeObject passes
 * child and component lists to MergeList, which calls MergeObject for each matched child, so
 * children merge at every depth.
 */
#include "platform/engine/JsonMerge.h"

#include <vector>

nlohmann::json JsonMerge::MergeObject(const nlohmann::json& base, const nlohmann::json& over) {
    if (!base.is_object() || !over.is_object()) return over;
    nlohmann::json result = base;
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string& key = it.key();
        auto existing = result.find(key);
        // Both sides must be arrays to merge; an override such as null falls through and replaces
        // the list.
        if (key == "children" && existing != result.end() && existing->is_array() && it->is_array()) {
            *existing = MergeList(*existing, *it, "name");
        } else if (key == "components" && existing != result.end() && existing->is_array() &&
                   it->is_array()) {
            *existing = MergeList(*existing, *it, "type");
        } else {
            result[key] = *it;
        }
    }
    return result;
}

nlohmann::json JsonMerge::MergeList(const nlohmann::json& base, const nlohmann::json& over,
                                    std::string_view key) {
    if (!base.is_array() || !over.is_array()) return over;
    const std::string id(key);
    const bool components = key == "type";
    nlohmann::json result = base;
    const std::size_t baseCount = base.size();
    // Each base entry takes one override at most: base A, A with override A, A, A pairs the first
    // two and appends the third. Appended entries lie beyond baseCount and are not matched.
    std::vector<bool> matched(baseCount, false);
    for (const auto& item : over) {
        bool merged = false;
        auto name = item.is_object() ? item.find(id) : item.end();
        if (item.is_object() && name != item.end() && name->is_string()) {
            for (std::size_t i = 0; i < baseCount && !merged; ++i) {
                if (matched[i] || !result[i].is_object()) continue;
                auto other = result[i].find(id);
                if (other == result[i].end() || *other != *name) continue;
                matched[i] = true;
                merged = true;
                if (components) {
                    // A shallow update: an object inside a component's field is replaced whole,
                    // not merged.
                    result[i].update(item);
                } else {
                    result[i] = MergeObject(result[i], item);
                }
            }
        }
        // Items that are not objects or lack a text under the key also end up here.
        if (!merged) result.push_back(item);
    }
    return result;
}

std::string JsonMerge::TextField(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string{};
}
