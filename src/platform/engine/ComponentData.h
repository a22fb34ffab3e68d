#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

class ReferenceResolver;

// A component's scene settings (one JSON object) with typed getters. A missing or null field gives the
// fallback silently; a field of the wrong type gives the fallback and logs an error naming the scene,
// the object path and the field. References are object paths from the scene root ("Canvas/HUD/Coins");
// "" or null means no reference.
class ComponentData {
public:
    explicit ComponentData(const nlohmann::json& json, const ReferenceResolver* resolver = nullptr,
                           std::string origin = "code", std::string objectPath = "");

    const nlohmann::json& Json() const { return mJson; }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    // [x, y] / [x, y, z].
    Vector2 GetVector2(std::string_view key, Vector2 fallback = {}) const;
    Vector3 GetVector3(std::string_view key, Vector3 fallback = {}) const;
    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    Color GetColor(std::string_view key, Color fallback = Color::White()) const;
    std::vector<int> GetInts(std::string_view key) const;
    std::vector<std::string> GetStrings(std::string_view key) const;

    Handle<GameObject> GetObjectRef(std::string_view key) const;
    std::vector<Handle<GameObject>> GetObjectRefs(std::string_view key) const;
    // Component T on the referenced object; an error when the object has none.
    template <class T>
    Handle<T> GetRef(std::string_view key) const;
    template <class T>
    std::vector<Handle<T>> GetRefs(std::string_view key) const;

    void ReportError(std::string_view field, std::string_view problem) const;

private:
    const nlohmann::json* Find(std::string_view key) const;
    GameObject* Resolve(std::string_view field, const nlohmann::json& value) const;
    static std::string Demangle(const char* name);

    template <class T>
    Handle<T> ComponentOf(std::string_view field, GameObject* object) const {
        if (!object) return {};
        T* found = object->GetComponent<T>();
        if (!found)
            ReportError(field, "object '" + object->name() + "' has no " + Demangle(typeid(T).name()));
        return Handle<T>(found);
    }

    const nlohmann::json& mJson;
    const ReferenceResolver* mResolver;
    std::string mOrigin;
    std::string mObjectPath;
};

template <class T>
Handle<T> ComponentData::GetRef(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    return value ? ComponentOf<T>(key, Resolve(key, *value)) : Handle<T>{};
}

template <class T>
std::vector<Handle<T>> ComponentData::GetRefs(std::string_view key) const {
    std::vector<Handle<T>> refs;
    const nlohmann::json* value = Find(key);
    if (!value) return refs;
    if (!value->is_array()) {
        ReportError(key, "expected a list of object paths");
        return refs;
    }
    for (const auto& item : *value)
        refs.push_back(ComponentOf<T>(key, Resolve(key, item)));
    return refs;
}
