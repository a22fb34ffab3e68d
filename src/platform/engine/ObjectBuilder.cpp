/*
 * Turns JSON object descriptions into live objects. Creation walks the description tree, expanding
 * prefabs on the way, and queues each component's settings; the queue is read once the whole tree
 * exists, so a setting can refer to an object that appears later in the data. An ActivationBatch
 * spans both stages, and its Finish comes last so that Awake sees settings already read. Expanded
 * prefabs go into a cache owned by the engine, which later builders share.
 */
#include "platform/engine/ObjectBuilder.h"

#include "platform/engine/ActivationBatch.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ComponentSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/JsonMerge.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/ReferenceResolver.h"
#include "platform/engine/Resources.h"

namespace {

// Deeper nesting (or a prefab chain this long) is a fault in the data, not a design.
constexpr int kMaxDepth = 64;
// The first file has depth 0 and depth 16 is still accepted, so a chain may hold 17 files. A
// prefab based on itself is not cached until it is finished, so it keeps recursing until this
// limit stops it.
constexpr int kMaxPrefabChain = 16;

}  // namespace

// References resolve below the prefab instance the component came from first, then among the objects
// this build made, then among every root of the world.
class ObjectBuilder::Resolver : public ReferenceResolver {
public:
    Resolver(const ObjectBuilder& builder, Handle<GameObject> refBase)
        : mBuilder(builder), mRefBase(refBase) {}

    // For "Panel/Icon", the prefab instance is searched for that path below itself; failing that,
    // a root made by this build named "Panel" is searched for "Icon". The order lets two instances
    // of one prefab each find their own children although the paths are equal.
    GameObject* Resolve(std::string_view path) const override {
        if (GameObject* base = mRefBase.Get()) {
            if (Transform* t = base->transform()->Find(path)) return t->gameObject();
        }
        std::size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        for (const auto& handle : mBuilder.mRoots) {
            GameObject* root = handle.Get();
            if (!root || root->name() != rootName) continue;
            // Without a slash the whole path is the root's name, so the root itself is the answer.
            if (slash == std::string_view::npos) return root;
            if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
        return mBuilder.mWorld.FindPath(path);
    }

private:
    const ObjectBuilder& mBuilder;
    Handle<GameObject> mRefBase;
};

ObjectBuilder::ObjectBuilder(Engine& engine, std::string origin)
    : mWorld(engine.world()),
      mRegistry(engine.registry()),
      mOrigin(std::move(origin)),
      mPrefabs(engine.prefabCache()) {}

void ObjectBuilder::Error(const std::string& path, const std::string& problem) const {
    Debug::LogError(mOrigin + ", object '" + path + "': " + problem);
}

// Entries that cannot be built are left out of the result, so its indexes need not match those of
// the JSON list.
std::vector<Handle<GameObject>> ObjectBuilder::BuildScene(const nlohmann::json& objects) {
    ActivationBatch batch(mWorld);
    for (const auto& node : objects) {
        if (GameObject* root = CreateNode(node, nullptr, "", {}, 0)) mRoots.emplace_back(root);
    }
    // Must follow the loop: the resolver searches mRoots, which is complete only now.
    ReadAll();
    batch.Finish();
    return mRoots;
}

GameObject* ObjectBuilder::BuildPrefab(std::string_view prefabName, Transform* parent) {
    // Checked before anything is created, because CreateNode answers an unusable prefab by
    // building a plain object from the node's own fields. On success the expansion is cached, so
    // CreateNode does not load the file again.
    if (!ExpandPrefab(prefabName)) return nullptr;
    ActivationBatch batch(mWorld);
    GameObject* made = CreateNode(nlohmann::json{{"prefab", std::string(prefabName)}}, parent, "", {}, 0);
    Handle<GameObject> handle(made);
    // Recorded even when it has a parent, so paths that start with the prefab's own root name
    // resolve during ReadAll.
    if (made) mRoots.push_back(handle);
    ReadAll();
    batch.Finish();
    // Awake or OnEnable may have destroyed the object during Finish; the handle then gives nullptr
    // instead of a dangling pointer.
    return handle.Get();
}

// Works from the file down to its base prefabs and merges on the way back. Failures are not
// cached, so a later call tries again and logs again. The caller gets its own copy and can change
// it without touching the cache.
std::optional<nlohmann::json> ObjectBuilder::ExpandPrefab(std::string_view prefabName, int depth) {
    if (auto cached = mPrefabs.find(prefabName); cached != mPrefabs.end()) return cached->second;
    const std::string name(prefabName);
    if (depth > kMaxPrefabChain) {
        Debug::LogError("prefab '" + name + "' is based on itself or on too long a chain of prefabs");
        return std::nullopt;
    }
    const std::string resource = "prefabs/" + name + ".json";
    if (std::string why = Resources::CheckName(resource); !why.empty()) {
        Debug::LogError(mOrigin + ": prefab name '" + name + "' refused: " + why);
        return std::nullopt;
    }
    if (!Resources::Exists(resource)) {
        Debug::LogError(mOrigin + ": prefab '" + name + "' not found (" + resource + ")");
        return std::nullopt;
    }
    std::optional<nlohmann::json> file = Resources::LoadJson(resource);
    if (!file) return std::nullopt;
    nlohmann::json desc = *file;
    // A prefab file holds one object, alone or as the single entry of "objects".
    if (desc.is_object() && desc.contains("objects") && desc["objects"].is_array() &&
        desc["objects"].size() == 1) {
        desc = desc["objects"][0];
    }
    if (!desc.is_object()) {
        Debug::LogError("prefab '" + name + "' is malformed: it must describe one object");
        return std::nullopt;
    }
    // The base comes back fully expanded, and this file's fields are laid over it. The "prefab"
    // key is removed first, since it has been dealt with and must not end up in the merged
    // description.
    if (auto base = desc.find("prefab"); base != desc.end() && base->is_string()) {
        std::optional<nlohmann::json> basePrefab = ExpandPrefab(base->get<std::string>(), depth + 1);
        if (!basePrefab) return std::nullopt;
        desc.erase("prefab");
        desc = JsonMerge::MergeObject(*basePrefab, desc);
    }
    // Filled in before caching, so later expansions carry the name too.
    if (JsonMerge::TextField(desc, "name").empty()) desc["name"] = name;
    mPrefabs.emplace(name, desc);
    return desc;
}

// Builds one object, then its components, then its children, parents first. A nullptr result drops
// that entry alone; the caller goes on with its siblings.
GameObject* ObjectBuilder::CreateNode(const nlohmann::json& node, Transform* parent,
                                      const std::string& parentPath, Handle<GameObject> refBase, int depth) {
    if (!node.is_object()) {
        Error(parentPath, "an entry of its object list is not a JSON object");
        return nullptr;
    }
    if (depth > kMaxDepth) {
        Error(parentPath, "objects are nested too deeply");
        return nullptr;
    }
    nlohmann::json expanded;
    // Points at the node itself unless a prefab is merged in, which saves copying plain nodes. The
    // merged copy is declared outside the branch because desc refers to it until the end.
    const nlohmann::json* desc = &node;
    bool prefabRoot = false;
    if (auto prefab = node.find("prefab"); prefab != node.end() && !prefab->is_null()) {
        std::optional<nlohmann::json> base =
            prefab->is_string() ? ExpandPrefab(prefab->get<std::string>()) : std::nullopt;
        if (base) {
            // Fields written beside "prefab" are overrides for this one instance; the cached
            // prefab stays unchanged.
            nlohmann::json over = node;
            over.erase("prefab");
            expanded = JsonMerge::MergeObject(*base, over);
            desc = &expanded;
            prefabRoot = true;
        } else {
            Error(parentPath,
                  "prefab " + prefab->dump() + " cannot be used; the object is built from its own fields");
        }
    }
    std::string name = JsonMerge::TextField(*desc, "name");
    if (name.empty()) name = "GameObject";
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    GameObject* object = mWorld.Create(name, parent);
    // From here down, references start at this instance. The handle is passed by value, so a
    // nested prefab changes it for its own subtree while its siblings keep the outer one.
    if (prefabRoot) refBase = Handle<GameObject>(object);
    // Runs before components and children are added: a child takes its parent's activity when it
    // is created, so "active": false has to be in place by then.
    ReadFields(*object, *desc, path);
    AddComponents(*object, *desc, path, refBase);
    if (auto children = desc->find("children"); children != desc->end() && !children->is_null()) {
        if (!children->is_array()) {
            Error(path, "\"children\" must be a list");
        } else {
            // Roots have depth 0, so depth 64 is built and depth 65 is refused. This also ends a
            // prefab that contains itself as a child.
            for (const auto& child : *children)
                CreateNode(child, object->transform(), path, refBase, depth + 1);
        }
    }
    return object;
}

void ObjectBuilder::ReadFields(GameObject& object, const nlohmann::json& desc, const std::string& path) {
    // The object's own fields use the same typed reading as component settings.
    ComponentData fields(desc, nullptr, mOrigin, path);
    object.SetTag(fields.GetString("tag"));
    object.SetLayer(fields.GetInt("layer", 0));
    object.SetActive(fields.GetBool("active", true));
    Transform* t = object.transform();
    t->SetLocalPosition(fields.GetVector3("position"));
    t->SetLocalRotation(Quaternion::Euler(fields.GetVector3("rotation")));
    t->SetLocalScale(fields.GetVector3("scale", Vector3::One()));
}

void ObjectBuilder::AddComponents(GameObject& object, const nlohmann::json& desc, const std::string& path,
                                  const Handle<GameObject>& refBase) {
    auto components = desc.find("components");
    if (components == desc.end() || components->is_null()) return;
    if (!components->is_array()) {
        Error(path, "\"components\" must be a list");
        return;
    }
    for (const auto& entry : *components) {
        const std::string type = JsonMerge::TextField(entry, "type");
        if (type.empty()) {
            Error(path, "a component has no \"type\"");
            continue;
        }
        Behaviour* component = mRegistry.Create(type, object);
        if (!component) {
            Error(path, "unknown component type '" + type + "'");
            continue;
        }
        auto source = std::make_shared<ComponentSource>();
        // The entry is copied because it may belong to CreateNode's local merged description,
        // which is gone by the time ReadAll runs. The copy also stays with the component, so a
        // clone can read the same settings.
        source->data = std::make_shared<const nlohmann::json>(entry);
        source->origin = mOrigin;
        source->objectPath = path;
        source->refBase = refBase;
        component->mSource = source;
        // Anything but true or false is ignored and leaves the component's own default.
        if (auto enabled = entry.find("enabled"); enabled != entry.end() && enabled->is_boolean()) {
            component->SetEnabled(enabled->get<bool>());
        }
        mPending.push_back({Handle<Behaviour>(component), source});
    }
}

// Reads in creation order, so an object's components come before those of its children. A
// component destroyed in the meantime is skipped.
void ObjectBuilder::ReadAll() {
    for (const PendingRead& pending : mPending) {
        Behaviour* component = pending.component.Get();
        if (!component) continue;
        const ComponentSource& source = *pending.source;
        // Made anew for each component, since components from different prefab instances start
        // their search at different objects.
        Resolver resolver(*this, source.refBase);
        ComponentData data(*source.data, &resolver, source.origin, source.objectPath);
        component->Read(data);
    }
    mPending.clear();
}
