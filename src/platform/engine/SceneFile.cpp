/*
 * Loads a scene by recursion: the scene it extends is loaded first, and its own objects are then
 * merged over that list. One list of names travels down the recursion to catch cycles. Objects
 * with a plain name merge in one pass; those with a slash in the name are applied afterwards, each
 * found by walking the "children" lists. A failure at one level logs its reason and makes the
 * levels above it fail too.
 */
#include "platform/engine/SceneFile.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/JsonMerge.h"
#include "platform/engine/Resources.h"

std::optional<nlohmann::json> SceneFile::LoadObjects(std::string_view name) {
    std::vector<std::string> chain;
    return Load(name, chain);
}

std::optional<nlohmann::json> SceneFile::Load(std::string_view name, std::vector<std::string>& chain) {
    const std::string sceneName(name);
    // The chain holds the names from the requested scene down to this one, so a repeat means a
    // cycle. If A extends B and B extends A, the third call finds A in {A, B} and reports it as
    // reached through B.
    if (std::find(chain.begin(), chain.end(), sceneName) != chain.end()) {
        Debug::LogError("scene '" + sceneName + "' extends itself (through '" + chain.back() + "')");
        return std::nullopt;
    }
    chain.push_back(sceneName);
    const std::string resource = "scenes/" + sceneName + ".json";
    if (std::string why = Resources::CheckName(resource); !why.empty()) {
        Debug::LogError("scene name '" + sceneName + "' refused: " + why);
        return std::nullopt;
    }
    if (!Resources::Exists(resource)) {
        Debug::LogError("scene '" + sceneName + "' not found (" + resource + ")");
        return std::nullopt;
    }
    std::optional<nlohmann::json> file = Resources::LoadJson(resource);
    if (!file) {
        Debug::LogError("scene '" + sceneName + "' cannot be read");
        return std::nullopt;
    }
    if (!file->is_object()) {
        Debug::LogError("scene '" + sceneName + "' is malformed: the file must hold one JSON object");
        return std::nullopt;
    }
    // A missing "objects" counts as an empty list, so a scene may consist of "extends" alone. An
    // explicit null is not a list and is refused below.
    nlohmann::json objects = file->value("objects", nlohmann::json::array());
    if (!objects.is_array()) {
        Debug::LogError("scene '" + sceneName + "' is malformed: \"objects\" must be a list");
        return std::nullopt;
    }
    auto extends = file->find("extends");
    if (extends == file->end() || extends->is_null()) return objects;
    if (!extends->is_string()) {
        Debug::LogError("scene '" + sceneName + "' is malformed: \"extends\" must be a scene name");
        return std::nullopt;
    }
    std::optional<nlohmann::json> base = Load(extends->get<std::string>(), chain);
    if (!base) {
        Debug::LogError("scene '" + sceneName + "' extends '" + extends->get<std::string>() +
                        "', which cannot be loaded");
        return std::nullopt;
    }
    // Plain names merge as one list (so repeated names pair up in order); paths address single objects.
    nlohmann::json plain = nlohmann::json::array();
    // These point into objects, which must stay unchanged until the paths have been applied.
    std::vector<const nlohmann::json*> paths;
    for (const auto& over : objects) {
        if (JsonMerge::TextField(over, "name").find('/') != std::string::npos) {
            paths.push_back(&over);
        } else {
            plain.push_back(over);
        }
    }
    nlohmann::json merged = JsonMerge::MergeList(*base, plain, "name");
    // Paths are resolved against the merged list, in file order, so one can reach an object that
    // this scene or an earlier path has just added.
    for (const nlohmann::json* over : paths)
        MergeAtPath(merged, *over, sceneName);
    return merged;
}

// Goes down one list per path part and takes the first object with that name. The pointer leads
// into the given tree, so adding to or removing from the lists on its path can invalidate it.
nlohmann::json* SceneFile::FindNode(nlohmann::json& objects, std::string_view path) {
    nlohmann::json* list = &objects;
    while (list && list->is_array()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        nlohmann::json* node = nullptr;
        for (auto& item : *list) {
            if (JsonMerge::TextField(item, "name") == part) {
                node = &item;
                break;
            }
        }
        if (!node || slash == std::string_view::npos) return node;
        path = path.substr(slash + 1);
        auto children = node->find("children");
        list = children == node->end() ? nullptr : &*children;
    }
    return nullptr;
}

void SceneFile::MergeAtPath(nlohmann::json& objects, const nlohmann::json& over, std::string_view sceneName) {
    const std::string name = JsonMerge::TextField(over, "name");
    std::size_t slash = name.rfind('/');
    nlohmann::json leaf = over;
    // The stored object gets the last part only: "Canvas/HUD" becomes "HUD", the name a later path
    // lookup compares with.
    leaf["name"] = name.substr(slash + 1);
    if (nlohmann::json* target = FindNode(objects, name)) {
        *target = JsonMerge::MergeObject(*target, leaf);
        return;
    }
    // Nothing sits at the full path, so the object is new. Only the last step may be absent: for
    // "A/B/C", "A/B" must exist already.
    nlohmann::json* parent = FindNode(objects, std::string_view(name).substr(0, slash));
    if (!parent) {
        Debug::LogError("scene '" + std::string(sceneName) + "': no object at '" + name.substr(0, slash) +
                        "' to hold '" + name + "'");
        return;
    }
    // The lookup creates a null "children" when there is none, and the test then turns it into a
    // list that can be appended to.
    if (!(*parent)["children"].is_array()) (*parent)["children"] = nlohmann::json::array();
    (*parent)["children"].push_back(leaf);
}
