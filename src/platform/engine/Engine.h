#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/EngineTime.h"
#include "platform/engine/HookList.h"
#include "platform/engine/MessageQueue.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneSwitcher.h"

// The running game world: objects, time, routines, delayed calls, messages, input and scene changes,
// advanced one frame per Step. Constructing an engine makes it the current one (the static facades
// Time, Input, Resources, SceneManager and Messages reach it); destroying it destroys every object.
class Engine {
public:
    struct Settings {
        std::filesystem::path assetsDir = "assets";
    };
    using Phase = HookList::Phase;
    using Hook = HookList::Hook;

    explicit Engine(Settings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // One frame of dt real seconds (see Engine.cpp for the order of its phases).
    void Step(float dt);
    bool inFrame() const { return mInFrame; }

    // Physics hooks run once per fixed step of Time::fixedDeltaTime() of game time due this frame.
    int AddHook(Phase phase, Hook hook) { return mHooks.Add(phase, std::move(hook)); }
    void RemoveHook(int id) { mHooks.Remove(id); }

    // Tells every awake component that the application gained or lost the focus.
    void SetFocus(bool hasFocus);
    bool hasFocus() const { return mHasFocus; }

    const Settings& settings() const { return mSettings; }
    ComponentRegistry& registry() { return mRegistry; }
    // Prefab descriptions already read and expanded, by name: a piece made many times reads its file
    // once.
    std::map<std::string, nlohmann::json, std::less<>>& prefabCache() { return mPrefabCache; }
    EngineTime& time() { return mTime; }
    const EngineTime& time() const { return mTime; }
    ObjectWorld& world() { return mWorld; }
    RoutineScheduler& routines() { return mRoutines; }
    DelayedCalls& delayedCalls() { return mDelayedCalls; }
    MessageQueue& messages() { return mMessages; }
    PointerDispatcher& input() { return mInput; }
    SceneSwitcher& scenes() { return mScenes; }

    int NextInstanceId() { return ++mLastInstanceId; }

private:
    void DeliverMessages();

    Settings mSettings;
    ComponentRegistry mRegistry;
    std::map<std::string, nlohmann::json, std::less<>> mPrefabCache;
    EngineTime mTime;
    HookList mHooks;
    MessageQueue mMessages;
    std::vector<MessageQueue::Message> mInbox;
    PointerDispatcher mInput;
    RoutineScheduler mRoutines{mTime};
    DelayedCalls mDelayedCalls{mTime};
    ObjectWorld mWorld{mRoutines, mDelayedCalls};
    SceneSwitcher mScenes{*this};
    int mLastInstanceId = 0;
    bool mInFrame = false;
    bool mHasFocus = true;
};
