#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Handle.h"

class Behaviour;
class ComponentRegistry;
class Engine;
class GameObject;
class ObjectWorld;
class Transform;
struct ComponentSource;

// Builds objects from scene data (a scene's object list or a prefab) in three steps: create every object
// and component, let each component Read its settings (references resolve now, since everything exists),
// then deliver Awake and OnEnable to the active ones. Faults in the data are logged naming the origin,
// the object path and the field; the rest is still built.
class ObjectBuilder {
public:
    // origin names the data in messages: "scene 'Init'", "prefab 'Coin'".
    ObjectBuilder(Engine& engine, std::string origin);

    std::vector<Handle<GameObject>> BuildScene(const nlohmann::json& objects);
    // The prefab "prefabs/<name>.json" below parent; nullptr when it cannot be read.
    GameObject* BuildPrefab(std::string_view prefabName, Transform* parent);

    // The prefab's object description with the prefabs it is based on merged in; nullopt when missing.
    std::optional<nlohmann::json> ExpandPrefab(std::string_view prefabName, int depth = 0);

private:
    class Resolver;
    struct PendingRead {
        Handle<Behaviour> component;
        std::shared_ptr<const ComponentSource> source;
    };

    GameObject* CreateNode(const nlohmann::json& node, Transform* parent, const std::string& parentPath,
                           Handle<GameObject> refBase, int depth);
    void ReadFields(GameObject& object, const nlohmann::json& desc, const std::string& path);
    void AddComponents(GameObject& object, const nlohmann::json& desc, const std::string& path,
                       const Handle<GameObject>& refBase);
    void ReadAll();
    void Error(const std::string& path, const std::string& problem) const;

    ObjectWorld& mWorld;
    const ComponentRegistry& mRegistry;
    std::string mOrigin;
    std::vector<PendingRead> mPending;
    std::vector<Handle<GameObject>> mRoots;
    std::map<std::string, nlohmann::json, std::less<>>& mPrefabs;  // the engine's, kept between builds
};
