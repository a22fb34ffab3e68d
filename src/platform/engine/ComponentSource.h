#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Handle.h"

class GameObject;

// The data a component was built from, kept so copies of its object can read the same settings.
struct ComponentSource {
    std::shared_ptr<const nlohmann::json> data;
    // "scene 'Init'" or "prefab 'Coin'", for messages.
    std::string origin;
    std::string objectPath;
    // The root of the prefab instance the component came from: its references resolve below it first.
    Handle<GameObject> refBase;
};
