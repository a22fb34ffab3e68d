/*
 * Works through a list of names, one per due frame, and brings each on screen by loading a scene
 * file or by activating an object in the current object tree.
 */
#include "app/ScreenOpener.h"

#include <filesystem>
#include <iostream>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/SceneManager.h"

namespace {

// Depth first, testing an object before its children, so the first match in tree order wins.
// Inactive objects are searched too.
GameObject* FindAnywhere(GameObject* object, const std::string& name) {
    if (object->name() == name) return object;
    for (Transform* child : object->transform()->children())
        if (GameObject* found = FindAnywhere(child->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace

void ScreenOpener::AfterFrame(long long frame) {
    // The first name is due at frame 45, the second at frame 90.
    if (done() || frame < static_cast<long long>(mNext + 1) * kFramesApart) return;
    Open(mNames[mNext++]);
}

void ScreenOpener::Open(const std::string& name) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    if (std::filesystem::exists(engine->settings().assetsDir / "scenes" / (name + ".json"))) {
        SceneManager::LoadScene(name);
        return;
    }
    GameObject* found = nullptr;
    const std::vector<GameObject*> roots = engine->world().roots();
    for (GameObject* root : roots)
        if ((found = FindAnywhere(root, name))) break;
    if (!found) {
        std::cerr << "coinpusher: --show: nothing named " << name << " on this screen\n";
        return;
    }
    for (Transform* t = found->transform(); t; t = t->parent())
        t->gameObject()->SetActive(true);
    // Sent after activation; components without such a handler are passed over.
    for (const auto& component : found->components())
        if (const Behaviour::MessageHandler* handler = component->FindMessageHandler("UpdateUI")) (*handler)("");
}
