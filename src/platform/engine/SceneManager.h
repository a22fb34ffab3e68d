#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Scene.h"

// Scene changes of the current engine. A load is checked when asked for (false, and a logged reason,
// when the scene file or one it extends is missing or malformed) and carried out at the end of the
// frame (the next frame when asked between frames): every object not kept with DontDestroyOnLoad gets
// OnDisable and OnDestroy, then the new scene is built and the sceneLoaded listeners are called.
class SceneManager {
public:
    static bool LoadScene(std::string_view name);
    // The build order is "scenes/build.json": {"scenes": ["Init", ...]}.
    static bool LoadScene(int buildIndex);
    static Scene GetActiveScene();
    static int sceneCountInBuildSettings();

    // Called after each load, once the new scene's objects are awake and enabled (before their Start).
    static int AddSceneLoadedListener(std::function<void(const Scene&)> listener);
    static void RemoveSceneLoadedListener(int id);
};
