#pragma once

#include <memory>
#include <string_view>

class GameObject;
class Transform;

// Shared by an object and every Handle to it; cleared when the object is destroyed.
struct ObjectLife {
    bool alive = true;
};

// Base of everything that lives in the object world (game objects and their components): an identity,
// a life token that handles watch, and the world-wide create/destroy operations.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int instanceId() const { return mInstanceId; }
    const std::shared_ptr<ObjectLife>& LifeToken() const { return mLife; }
    bool IsAlive() const { return mLife->alive; }

    // Destroyed at the end of the current frame (the next one when called between frames).
    static void Destroy(Object* obj);
    // Destroyed at once; for tools and tests, never from the object's own callbacks.
    static void DestroyImmediate(Object* obj);
    // Builds the prefab "prefabs/<name>.json"; nullptr (and a logged error) when it cannot be read.
    static GameObject* Instantiate(std::string_view prefabName, Transform* parent = nullptr);
    // Copies the original's hierarchy: names, tags, active flags, layers and local transforms are copied;
    // each component is built fresh and reads again the settings it was built from (a component added in
    // code starts from its default state). References into the copied hierarchy point at the copy.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    // Keeps a root object (and its children) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

protected:
    void MarkDead() { mLife->alive = false; }

private:
    std::shared_ptr<ObjectLife> mLife;
    int mInstanceId = 0;
};
