/*
 * Keeps two maps in step, name to factory for building components and C++ type to name for the
 * reverse lookup.
 */
#include "platform/engine/ComponentRegistry.h"

#include "platform/engine/Debug.h"

void ComponentRegistry::Add(std::string typeName, Factory factory, std::type_index type) {
    if (Has(typeName))
        Debug::LogWarning("component type '" + typeName + "' registered twice; the last one wins");
    // This copies the name, so it must come before the next line moves it.
    mNames[type] = typeName;
    mFactories[std::move(typeName)] = factory;
}

Behaviour* ComponentRegistry::Create(std::string_view typeName, GameObject& owner) const {
    auto it = mFactories.find(typeName);
    return it == mFactories.end() ? nullptr : it->second(owner);
}

std::string_view ComponentRegistry::TypeNameOf(const Behaviour& component) const {
    // typeid on the polymorphic reference gives the most derived type.
    auto it = mNames.find(std::type_index(typeid(component)));
    return it == mNames.end() ? std::string_view{} : std::string_view(it->second);
}
