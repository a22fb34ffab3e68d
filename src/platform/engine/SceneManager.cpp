/*
 * Forwards static scene calls to the switcher of the current engine, looked up anew on each call.
 * Without an engine nothing is queued and the calls return neutral values.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneSwitcher.h"

namespace {

// Used by the calls that should leave a log entry when no engine runs; reading the active scene
// and removing a listener stay silent.
SceneSwitcher* Switcher() {
    Engine* engine = Engine::Current();
    if (!engine) Debug::LogError("scene request ignored: no engine is running");
    return engine ? &engine->scenes() : nullptr;
}

}  // namespace

bool SceneManager::LoadScene(std::string_view name) {
    SceneSwitcher* switcher = Switcher();
    return switcher && switcher->Request(name);
}

bool SceneManager::LoadScene(int buildIndex) {
    SceneSwitcher* switcher = Switcher();
    return switcher && switcher->Request(buildIndex);
}

Scene SceneManager::GetActiveScene() {
    Engine* engine = Engine::Current();
    return engine ? engine->scenes().active() : Scene{};
}

int SceneManager::sceneCountInBuildSettings() {
    SceneSwitcher* switcher = Switcher();
    return switcher ? static_cast<int>(switcher->BuildOrder().size()) : 0;
}

// 0 means not registered, since real ids start at 1.
int SceneManager::AddSceneLoadedListener(std::function<void(const Scene&)> listener) {
    SceneSwitcher* switcher = Switcher();
    return switcher ? switcher->AddListener(std::move(listener)) : 0;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    if (Engine* engine = Engine::Current()) engine->scenes().RemoveListener(id);
}
