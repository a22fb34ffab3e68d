/*
 * Drives a real engine frame by frame and checks when components wake, start, update and die, how
 * handles notice a destroyed object, and what lookups return. Recorder components write their
 * events to the shared TestLog, and EventsOf cuts that log down to one object, so most lifecycle
 * tests compare a whole sequence rather than single calls. EngineTestContext clears the log and
 * builds a fresh engine for each test that uses the fixture; the teardown test does both itself.
 */
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <functional>

#include "EngineTestContext.h"
#include "platform/engine/Handle.h"

namespace {

using Events = std::vector<std::string>;

// The events of one object, without its name.
Events EventsOf(const std::string& object) {
    Events out;
    for (const std::string& line : TestLog()) {
        // A match at position 0 makes this a prefix test, and the colon keeps object "A" from
        // picking up lines of an object "AB". Skipping the name plus one character turns "A:Awake"
        // into "Awake".
        if (line.rfind(object + ":", 0) == 0) out.push_back(line.substr(object.size() + 1));
    }
    return out;
}

// Runs a test-provided action on its first Update.
class OnFirstUpdate : public Behaviour {
public:
    void Update() override {
        // The exchange empties the member before the call, so later frames do nothing, and the
        // running function stays alive as a temporary until it returns.
        if (action) std::exchange(action, nullptr)();
    }
    std::function<void()> action;
};

class GameObjectTest : public EngineTestContext {};

// Two component kinds closed to further deriving, and an open family of a base and a derived kind.
class Sealed final : public Behaviour {};
// Added to no object in these tests, so a lookup for it must come back null even where a Sealed is
// present.
class OtherSealed final : public Behaviour {};
class OpenBase : public Behaviour {};
class Derived : public OpenBase {};

}  // namespace

TEST_F(GameObjectTest, LifecycleRunsInOrderAndStartOnceBeforeFirstUpdate) {
    GameObject* object = GameObject::Create("A");
    Recorder* r = object->AddComponent<Recorder>();
    // No frame has run yet: both events come from within AddComponent.
    EXPECT_EQ(EventsOf("A"), (Events{"Awake", "OnEnable"}));
    Step();
    // Toggling between frames logs OnDisable and OnEnable at once, but the second frame must not
    // bring another Start.
    r->SetEnabled(false);
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(EventsOf("A"), (Events{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable",
                                     "OnEnable", "Update", "LateUpdate"}));
}

TEST_F(GameObjectTest, DisabledComponentStartsWhenFirstEnabled) {
    GameObject* object = GameObject::Create("A");
    Recorder* r = object->AddComponent<Recorder>();
    // Disabled before its first frame, the component still owes its Start; two frames pass without
    // it, and enabling alone does not log it until the next Step.
    r->SetEnabled(false);
    Step(2);
    EXPECT_EQ(EventsOf("A"), (Events{"Awake", "OnEnable", "OnDisable"}));
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(EventsOf("A"),
              (Events{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(GameObjectTest, InactiveObjectsWaitForAwakeUntilActivated) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    // The child's own flag stays true under an inactive parent, which is why activeSelf and
    // activeInHierarchy differ below.
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(EventsOf("C").empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    Step();
    EXPECT_EQ(EventsOf("C"), (Events{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
    parent->SetActive(false);
    // Checked without a Step, since deactivating the parent must reach the child's component
    // immediately.
    EXPECT_EQ(EventsOf("C").back(), "OnDisable");
}

TEST_F(GameObjectTest, ObjectCreatedDuringUpdateStartsNextFrameBeforeItsUpdate) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<OnFirstUpdate>();
    spawner->action = [] { GameObject::Create("New")->AddComponent<Recorder>(); };
    Step();
    EXPECT_EQ(EventsOf("New"), (Events{"Awake", "OnEnable"}));  // no Update or LateUpdate before Start
    Step();
    EXPECT_EQ(EventsOf("New"), (Events{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(GameObjectTest, OnlyComponentsThatOverrideUpdateAreDispatched) {
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Plain>();
    object->AddComponent<Plain>();
    EXPECT_EQ(engine.world().updateCount(), 0u);
    Recorder* r = object->AddComponent<Recorder>();
    EXPECT_EQ(engine.world().updateCount(), 1u);
    // The count drops without a frame in between, so disabling takes the component off the update
    // list right away.
    r->SetEnabled(false);
    EXPECT_EQ(engine.world().updateCount(), 0u);
}

TEST_F(GameObjectTest, DestroyDuringUpdateTakesEffectAtEndOfFrame) {
    GameObject* victim = GameObject::Create("Victim");
    Recorder* r = victim->AddComponent<Recorder>();
    Handle<GameObject> handle(victim);
    Handle<Recorder> component(r);
    auto* killer = GameObject::Create("Killer")->AddComponent<OnFirstUpdate>();
    bool aliveAfterDestroyCall = false;
    killer->action = [&] {
        // Destroy only schedules the end: the handle is read straight after the call and must
        // still see a live object.
        Object::Destroy(victim);
        aliveAfterDestroyCall = static_cast<bool>(handle);
    };
    Step();
    EXPECT_TRUE(aliveAfterDestroyCall);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(component.Get(), nullptr);
    Events events = EventsOf("Victim");
    // Stops the test on a short log, where the unsigned size() - 2 below could wrap round to a
    // huge index.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[events.size() - 2], "OnDisable");
    EXPECT_EQ(events.back(), "OnDestroy");
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
}

TEST_F(GameObjectTest, DestroyTakesChildrenAndSingleComponentsAlong) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>();
    Plain* plain = parent->AddComponent<Plain>();
    Handle<GameObject> childHandle(child);

    // Destroying one component must leave its object and that object's child alone.
    Object::Destroy(plain);
    Step();
    EXPECT_EQ(parent->GetComponent<Plain>(), nullptr);
    EXPECT_TRUE(childHandle);

    Object::Destroy(parent);
    Step();
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(EventsOf("C").back(), "OnDestroy");
    // P and C are the only objects created here, so zero proves that both are gone.
    EXPECT_EQ(engine.world().objectCount(), 0u);
}

TEST_F(GameObjectTest, DestroyImmediateClearsHandlesAtOnce) {
    GameObject* object = GameObject::Create("A");
    // Held through the base type, to show that clearing does not depend on the handle's exact
    // type.
    Handle<Behaviour> asBase(object->AddComponent<Recorder>());
    Handle<GameObject> handle(object);
    Handle<GameObject> copy = handle;
    Object::DestroyImmediate(object);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(asBase);
    // A handle whose target died compares equal to one that was never set.
    EXPECT_TRUE(handle == Handle<GameObject>());
    Object::Destroy(handle.Get());  // destroying nothing is harmless
    Step();
}

TEST_F(GameObjectTest, LookupsSeeOnlyActiveObjectsUnlessAsked) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root->transform());
    hidden->SetTag("Piece");
    Recorder* inHidden = hidden->AddComponent<Recorder>();
    GameObject* shown = GameObject::Create("Shown", root->transform());
    shown->SetTag("Piece");
    // Deactivated only after the Recorder was added, so the lookups below search for a component
    // that exists but is hidden.
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Shown"), shown);
    EXPECT_EQ(GameObject::FindWithTag("Piece"), shown);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Piece").size(), 1u);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inHidden);
    EXPECT_EQ(root->GetComponentsInChildren<Behaviour>(true).size(), 1u);
    // The upward search begins at the object itself and here finds a component on an inactive
    // object without being asked to include those.
    EXPECT_EQ(hidden->GetComponentInParent<Recorder>(), inHidden);
    // The Recorder sits on a sibling, which is not on the path from Shown up to Root.
    EXPECT_EQ(shown->GetComponentInParent<Recorder>(), nullptr);
}

// A sealed kind is found by its exact kind, never as another sealed kind; an open kind still finds the
// kinds derived from it.
TEST_F(GameObjectTest, ComponentLookupsFindSealedAndDerivedKinds) {
    GameObject* object = GameObject::Create("A");
    Derived* derived = object->AddComponent<Derived>();
    Sealed* sealed = object->AddComponent<Sealed>();
    Sealed* secondSealed = object->AddComponent<Sealed>();
    GameObject* child = GameObject::Create("Child", object->transform());
    Sealed* inChild = child->AddComponent<Sealed>();

    EXPECT_EQ(object->GetComponent<Sealed>(), sealed);
    EXPECT_EQ(object->GetComponent<OtherSealed>(), nullptr);
    EXPECT_EQ(object->GetComponent<OpenBase>(), derived);
    EXPECT_EQ(object->GetComponent<const Sealed>(), sealed);
    EXPECT_EQ(object->GetComponents<Sealed>(), (std::vector<Sealed*>{sealed, secondSealed}));
    // Order matters in this comparison: the object's own components in the order added, then the
    // child's.
    EXPECT_EQ(object->GetComponentsInChildren<Sealed>(), (std::vector<Sealed*>{sealed, secondSealed, inChild}));
    EXPECT_EQ(child->GetComponentInParent<OtherSealed>(), nullptr);
    EXPECT_EQ(child->GetComponentInParent<OpenBase>(), derived);
}

TEST_F(GameObjectTest, FocusReachesEveryAwakeComponent) {
    GameObject* a = GameObject::Create("A");
    // Disabled but already awake, so the focus loss must still reach it, after its OnDisable.
    a->AddComponent<Recorder>()->SetEnabled(false);
    GameObject* b = GameObject::Create("B");
    b->SetActive(false);
    b->AddComponent<Recorder>();  // never awake: it has not seen its settings yet
    engine.SetFocus(false);
    EXPECT_EQ(EventsOf("A").back(), "Blur");
    EXPECT_TRUE(EventsOf("B").empty());
}

TEST(EngineTeardownTest, DestroyingTheEngineDestroysEveryObject) {
    TestLog().clear();
    // Declared outside the engine's scope so that it can be tested after the engine is gone.
    Handle<GameObject> handle;
    {
        Engine engine(Engine::Settings{COINPUSHER_FIXTURES_DIR "/engine"});
        GameObject* parent = GameObject::Create("A");
        GameObject::Create("B", parent->transform())->AddComponent<Recorder>();
        parent->AddComponent<Recorder>();
        handle = Handle<GameObject>(parent);
        engine.Step(0.1f);
    }
    EXPECT_FALSE(handle);
    EXPECT_EQ(EventsOf("A").back(), "OnDestroy");
    EXPECT_EQ(EventsOf("B").back(), "OnDestroy");
    EXPECT_EQ(Engine::Current(), nullptr);
}

TEST_F(GameObjectTest, OnlyRootsAreKeptAcrossLoads) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    // Nothing is loaded here; the test checks only that the request for a non-root object is
    // answered with a warning.
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(Logged(Debug::Level::Warning, "only root objects"));
}
