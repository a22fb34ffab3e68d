#pragma once

#include <string_view>

class GameObject;

// Turns a reference path of scene data ("Canvas/HUD/Coins") into the object it names.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual GameObject* Resolve(std::string_view path) const = 0;
};
