#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/ScopedLogCapture.h"

// Coins of the board's scale: 0.3 m across, 0.05 m thick.
constexpr float kCoinRadius = 0.15f;
constexpr float kCoinHeight = 0.05f;
constexpr float kFrame = 1.0f / 60.0f;

// Records the physics events its object receives, as "<Kind>:<other object>".
class ContactRecorder : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(Collision& c) override {
        Note("CollisionEnter", *c.collider);
        speeds.push_back(c.relativeSpeed);
        normals.push_back(c.normal);
    }
    void OnCollisionExit(Collision& c) override { Note("CollisionExit", *c.collider); }

    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events)
            n += e == event ? 1 : 0;
        return n;
    }

    std::vector<std::string> events;
    std::vector<float> speeds;
    std::vector<Vector3> normals;

private:
    void Note(const char* kind, Collider& other) { events.push_back(std::string(kind) + ":" + other.name()); }
};

// An engine with a physics world attached and the physics components registered, a table to put coins
// on, and Simulate(seconds) stepping whole 1/60 s frames. Every log line is captured.
class PhysicsTestContext : public ::testing::Test {
protected:
    PhysicsTestContext() : engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/engine"}) {
        RegisterPhysicsComponents(engine.registry());
        world = PhysicsWorld::Attach(engine);
    }

    void Simulate(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i)
            engine.Step(kFrame);
    }

    // Steps until every dynamic body sleeps; false when some are still awake after maxSeconds.
    bool Settle(float maxSeconds = 8.0f) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame) {
            engine.Step(kFrame);
            if (world->awakeCount() == 0) return true;
        }
        return false;
    }

    // A static box whose top face lies at y = top.
    GameObject* Table(float top = 0.0f, Vector3 size = {4.0f, 0.2f, 4.0f}, Transform* parent = nullptr) {
        GameObject* table = GameObject::Create("Table", parent);
        table->transform()->SetLocalPosition({0.0f, top - size.y * 0.5f, 0.0f});
        table->AddComponent<BoxCollider>()->SetSize(size);
        return table;
    }

    GameObject* Coin(Vector3 position, std::string name = "Coin", Transform* parent = nullptr) {
        GameObject* coin = GameObject::Create(std::move(name), parent);
        coin->transform()->SetLocalPosition(position);
        auto* shape = coin->AddComponent<CylinderCollider>();
        shape->SetRadius(kCoinRadius);
        shape->SetHeight(kCoinHeight);
        coin->AddComponent<Rigidbody>();
        return coin;
    }

    // Objects described as in a scene file.
    GameObject* Build(const nlohmann::json& object) {
        ObjectBuilder builder(engine, "test");
        auto roots = builder.BuildScene(nlohmann::json::array({object}));
        return roots.empty() ? nullptr : roots.front().Get();
    }

    static Rigidbody* Body(GameObject* object) { return object->GetComponent<Rigidbody>(); }

    ScopedLogCapture log;  // declared first: outlives the engine, whose teardown may log
    Engine engine;
    std::unique_ptr<PhysicsWorld> world;  // declared after the engine: destroyed before it
};
