#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/GameObject.h"

// Maps the component type names used in scene and prefab files to the classes that implement them.
// Game code registers its types explicitly at start-up (RegisterGameComponents).
class ComponentRegistry {
public:
    using Factory = Behaviour* (*)(GameObject&);

    template <class T>
    void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Behaviour, T> && std::is_default_constructible_v<T>,
                      "scene components derive from Behaviour and have a default constructor");
        Add(
            std::move(typeName), [](GameObject& owner) -> Behaviour* { return owner.AddComponent<T>(); },
            typeid(T));
    }

    bool Has(std::string_view typeName) const { return mFactories.find(typeName) != mFactories.end(); }
    // Adds a new component of that type to the object; nullptr for an unknown type.
    Behaviour* Create(std::string_view typeName, GameObject& owner) const;
    // The registered name of the component's type, or "" when it was never registered.
    std::string_view TypeNameOf(const Behaviour& component) const;

private:
    void Add(std::string typeName, Factory factory, std::type_index type);

    std::map<std::string, Factory, std::less<>> mFactories;
    std::unordered_map<std::type_index, std::string> mNames;
};
