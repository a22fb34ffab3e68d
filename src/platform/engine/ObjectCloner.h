#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Handle.h"

class Behaviour;
class GameObject;
class ObjectWorld;
class Transform;
struct ComponentSource;

// Copies an object hierarchy (Object::Instantiate of an existing object). Names, tags, layers, active
// and enabled flags and local transforms are copied; each component is made afresh and reads again the
// settings it was built from, with references into the copied hierarchy pointing at the copy. Runtime
// state of components is not copied; a component without a default constructor is left out (warning).
class ObjectCloner {
public:
    explicit ObjectCloner(ObjectWorld& world) : mWorld(world) {}

    GameObject* Clone(const GameObject& original, Transform* parent);

private:
    class Resolver;
    struct PendingRead {
        Handle<Behaviour> component;
        std::shared_ptr<const ComponentSource> source;
    };

    GameObject* CloneNode(const GameObject& original, Transform* parent);
    GameObject* Counterpart(GameObject* original) const;

    ObjectWorld& mWorld;
    std::unordered_map<const GameObject*, GameObject*> mCopies;
    std::unordered_set<const GameObject*> mMade;
    std::vector<PendingRead> mPending;
};
