/*
 * Splits a scene change into two steps. A request reads and merges the scene file at once and
 * parks the result in a single pending slot; applying it later destroys the old objects, builds
 * the new ones and calls the listeners. The build order is read on first use and then kept, and it
 * serves both to turn an index into a name and to give a named scene its index.
 */
#include "platform/engine/SceneSwitcher.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFile.h"

const std::vector<std::string>& SceneSwitcher::BuildOrder() {
    if (mBuildOrder) return *mBuildOrder;
    // Filled before reading, so a missing or malformed file also counts as read: the list stays
    // empty and the error is not logged again.
    mBuildOrder.emplace();
    if (!Resources::Exists("scenes/build.json")) return *mBuildOrder;
    std::optional<nlohmann::json> build = Resources::LoadJson("scenes/build.json");
    if (!build) return *mBuildOrder;
    auto scenes = build->is_object() ? build->find("scenes") : build->end();
    if (scenes == build->end() || !scenes->is_array()) {
        Debug::LogError("scenes/build.json: \"scenes\" must be a list of scene names");
        return *mBuildOrder;
    }
    for (const auto& name : *scenes) {
        if (name.is_string()) {
            mBuildOrder->push_back(name.get<std::string>());
        } else {
            Debug::LogError("scenes/build.json: entry " + name.dump() + " is not a scene name");
        }
    }
    return *mBuildOrder;
}

bool SceneSwitcher::Request(std::string_view name) {
    std::optional<nlohmann::json> objects = SceneFile::LoadObjects(name);
    // A failed request leaves an earlier pending scene in place.
    if (!objects) return false;
    if (mPending)
        Debug::Log("scene '" + mPending->scene.name + "' replaced by a later load of '" + std::string(name) +
                   "'");
    const auto& order = BuildOrder();
    auto it = std::find(order.begin(), order.end(), name);
    // A scene outside the build order can still be loaded; its index is then -1.
    int index = it == order.end() ? -1 : static_cast<int>(it - order.begin());
    mPending = Pending{Scene{std::string(name), index}, std::move(*objects)};
    return true;
}

bool SceneSwitcher::Request(int buildIndex) {
    const auto& order = BuildOrder();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(order.size())) {
        Debug::LogError("no scene at build index " + std::to_string(buildIndex) +
                        " (scenes/build.json lists " + std::to_string(order.size()) + ")");
        return false;
    }
    return Request(order[static_cast<std::size_t>(buildIndex)]);
}

void SceneSwitcher::ApplyPending() {
    if (!mPending) return;
    // The slot is emptied before other code runs, so a scene requested during this load is kept
    // for the next call instead of being wiped.
    Pending pending = std::move(*mPending);
    mPending.reset();
    mEngine.world().DestroySceneObjects();
    mActive = pending.scene;
    ObjectBuilder builder(mEngine, "scene '" + mActive.name + "'");
    builder.BuildScene(pending.objects);
    // Listeners may add or remove listeners.
    auto listeners = mListeners;
    // The loop runs over the copy, so a listener removed during it is still called this time, and
    // one added waits for the next load.
    for (auto& [id, listener] : listeners)
        listener(mActive);
}

int SceneSwitcher::AddListener(Listener listener) {
    if (!listener) return 0;
    int id = mNextListener++;
    mListeners.emplace_back(id, std::move(listener));
    return id;
}

void SceneSwitcher::RemoveListener(int id) {
    std::erase_if(mListeners, [id](const auto& entry) { return entry.first == id; });
}
