/*
 * Copies a hierarchy in two passes. The first creates the objects and components and records which
 * copy belongs to which original; the second lets the new components read their settings, using
 * that record to turn references to originals into references to copies. Activation is held back
 * until both are done, so Awake runs on a complete copy.
 */
#include "platform/engine/ObjectCloner.h"

#include "platform/engine/ActivationBatch.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/ComponentSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/ReferenceResolver.h"

// Resolves a reference the way the original component did, then moves it onto the copy when the target
// lies inside the copied hierarchy.
class ObjectCloner::Resolver : public ReferenceResolver {
public:
    Resolver(const ObjectCloner& cloner, Handle<GameObject> originalBase)
        : mCloner(cloner), mBase(originalBase) {}

    // Searches among the originals, since the stored base and paths describe them, and translates
    // the result afterwards. A path that matches nothing stays nullptr, as Counterpart hands back
    // what it does not know.
    GameObject* Resolve(std::string_view path) const override {
        GameObject* target = nullptr;
        if (GameObject* base = mBase.Get()) {
            if (Transform* t = base->transform()->Find(path)) target = t->gameObject();
        }
        if (!target) target = mCloner.mWorld.FindPath(path);
        return mCloner.Counterpart(target);
    }

private:
    const ObjectCloner& mCloner;
    Handle<GameObject> mBase;
};

GameObject* ObjectCloner::Clone(const GameObject& original, Transform* parent) {
    ActivationBatch batch(mWorld);
    Handle<GameObject> copy(CloneNode(original, parent));
    for (const PendingRead& pending : mPending) {
        Behaviour* component = pending.component.Get();
        if (!component) continue;
        const ComponentSource& source = *pending.source;
        Resolver resolver(*this, source.refBase);
        ComponentData data(*source.data, &resolver, source.origin, source.objectPath);
        component->Read(data);
        // Later copies of the copy resolve against the copy's own prefab root.
        if (GameObject* base = Counterpart(source.refBase.Get()); base && base != source.refBase.Get()) {
            // The source object is shared with the original component, so a changed duplicate is
            // stored; editing it in place would redirect the original as well. When the base lies
            // outside the copied hierarchy, the shared source is kept.
            auto moved = std::make_shared<ComponentSource>(source);
            moved->refBase = Handle<GameObject>(base);
            component->mSource = moved;
        }
    }
    batch.Finish();
    // Gives nullptr if a callback destroyed the copy during Finish.
    return copy.Get();
}

GameObject* ObjectCloner::CloneNode(const GameObject& original, Transform* parent) {
    GameObject* copy = mWorld.Create(original.name(), parent);
    mCopies[&original] = copy;
    mMade.insert(copy);
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    // Copies the object's own flag, not its activity in the hierarchy, because the new parent may
    // differ from the old one. Set before children are made, as they take over their parent's
    // activity.
    copy->SetActive(original.activeSelf());
    const Transform* from = original.transform();
    Transform* to = copy->transform();
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    for (const auto& component : original.components()) {
        if (!component->mTraits.create) {
            Debug::LogWarning("a component of '" + original.name() +
                              "' cannot be copied: it has no default constructor");
            continue;
        }
        Behaviour* made = component->mTraits.create(*copy);
        made->SetEnabled(component->enabled());
        made->mSource = component->mSource;
        // Components without stored settings are not queued and keep the state their constructor
        // gave them.
        if (component->mSource && component->mSource->data) {
            mPending.push_back({Handle<Behaviour>(made), component->mSource});
        }
    }
    // When the copy is placed inside the original it shows up among the children; it is not copied again.
    std::vector<const Transform*> children(from->children().begin(), from->children().end());
    // Cloning A below A itself puts the copy into A's child list before this loop. Without the
    // mMade check the copy would be cloned into itself without end.
    for (const Transform* child : children) {
        if (mMade.count(child->gameObject())) continue;
        CloneNode(*child->gameObject(), to);
    }
    return copy;
}

GameObject* ObjectCloner::Counterpart(GameObject* original) const {
    auto it = mCopies.find(original);
    return it == mCopies.end() ? original : it->second;
}
