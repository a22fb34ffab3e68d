/*
 * Supplies the components that engine tests attach to objects or name in scene and prefab data,
 * together with the log they write to. Lifecycle methods append to one shared list or set public
 * fields, which tests read afterwards. RegisterTestComponents has to run on a registry before data
 * can refer to these types by name.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Time.h"

// What the test components did, in order, as "<object>:<event>".
inline std::vector<std::string>& TestLog() {
    // A static inside an inline function is one object for the whole program, so components and
    // tests in different source files share it. It keeps its lines until somebody clears it.
    static std::vector<std::string> log;
    return log;
}

inline void Note(const Behaviour& b, const std::string& event) {
    TestLog().push_back(b.name() + ":" + event);
}

// Records every lifecycle call.
class Recorder : public Behaviour {
public:
    void Awake() override { Note(*this, "Awake"); }
    void OnEnable() override { Note(*this, "OnEnable"); }
    void Start() override { Note(*this, "Start"); }
    void Update() override {
        // Counts on its own, so the number survives a clearing of the log.
        ++updates;
        Note(*this, "Update");
    }
    void LateUpdate() override { Note(*this, "LateUpdate"); }
    void OnDisable() override { Note(*this, "OnDisable"); }
    void OnDestroy() override { Note(*this, "OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(*this, focus ? "Focus" : "Blur"); }

    int updates = 0;
};

// A component with no per-frame code.
class Plain : public Behaviour {
public:
    void Awake() override { awoken = true; }
    bool awoken = false;
};

// Reads one of each kind of setting and reference.
class SceneSettings : public Behaviour {
public:
    void Read(const ComponentData& data) override {
        Note(*this, "Read");
        // The fallbacks for count, speed and label differ from the member initializers, so a test
        // can tell a missing setting (-1) from a Read that never ran (0).
        count = data.GetInt("count", -1);
        speed = data.GetFloat("speed", -1.0f);
        label = data.GetString("label", "none");
        flag = data.GetBool("flag", false);
        offset = data.GetVector3("offset");
        tint = data.GetColor("tint");
        target = data.GetObjectRef("target");
        recorder = data.GetRef<Recorder>("recorder");
        list = data.GetObjectRefs("list");
    }
    void Awake() override {
        Note(*this, "Awake");
        // Captures whether the reference already led to an object at this moment; looking at
        // target later could not show that.
        targetSeenInAwake = static_cast<bool>(target);
    }

    int count = 0;
    float speed = 0.0f;
    std::string label;
    bool flag = false;
    Vector3 offset;
    Color tint;
    Handle<GameObject> target;
    Handle<Recorder> recorder;
    std::vector<Handle<GameObject>> list;
    bool targetSeenInAwake = false;
};

// A board piece as prefabs describe it.
class CoinPiece : public Behaviour {
public:
    void Read(const ComponentData& data) override {
        value = data.GetInt("value", 1);
        glow = data.GetObjectRef("glow");
    }
    void Awake() override { awoken = true; }

    int value = 0;
    Handle<GameObject> glow;
    bool awoken = false;
};

// The string is the name a type is looked up by and need not match the class: SceneSettings is
// registered as "Settings".
inline void RegisterTestComponents(ComponentRegistry& registry) {
    registry.Register<Recorder>("Recorder");
    registry.Register<Plain>("Plain");
    registry.Register<SceneSettings>("Settings");
    registry.Register<CoinPiece>("CoinPiece");
}
