#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/ScopedLogCapture.h"

// A fresh engine on the render fixtures, with the log captured: enough world to place cameras, lights
// and pieces without a window.
class RenderTestContext : public ::testing::Test {
protected:
    RenderTestContext() : engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/render"}) {}

    // A new object at a pose (Euler degrees) with component T read from settings.
    template <class T>
    T* Make(const std::string& name, Vector3 position, Vector3 euler, const nlohmann::json& settings = {},
            Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform()->SetLocalPosition(position);
        object->transform()->SetLocalEulerAngles(euler);
        T* component = object->AddComponent<T>();
        const nlohmann::json json = settings.is_null() ? nlohmann::json::object() : settings;
        component->Read(ComponentData(json, nullptr, "test", name));
        return component;
    }

    ScopedLogCapture log;  // outlives the engine, whose teardown may log
    Engine engine;
};
