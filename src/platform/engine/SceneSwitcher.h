#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Scene.h"

class Engine;

// The engine's side of SceneManager: checks a requested scene at once, and at the end of the frame
// destroys what is not kept, builds the new scene and tells the sceneLoaded listeners.
class SceneSwitcher {
public:
    using Listener = std::function<void(const Scene&)>;

    explicit SceneSwitcher(Engine& engine) : mEngine(engine) {}

    // False (logged) when the scene file or one it extends is missing or malformed.
    bool Request(std::string_view name);
    bool Request(int buildIndex);
    bool HasPending() const { return mPending.has_value(); }
    // Carries out the requested load, if any.
    void ApplyPending();

    const Scene& active() const { return mActive; }
    const std::vector<std::string>& BuildOrder();

    int AddListener(Listener listener);
    void RemoveListener(int id);

private:
    struct Pending {
        Scene scene;
        nlohmann::json objects;
    };

    Engine& mEngine;
    Scene mActive;
    std::optional<Pending> mPending;
    std::optional<std::vector<std::string>> mBuildOrder;
    std::vector<std::pair<int, Listener>> mListeners;
    int mNextListener = 1;
};
