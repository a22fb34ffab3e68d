/*
 * Steps a real engine and checks the order of work within a frame, the scaled time and physics
 * step count, changes to hooks, nested steps and heap use. Callbacks append their names to one
 * shared list, which is then compared with the expected sequence. This program also replaces the
 * global operator new, so that the last test can count allocations during steady frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "EngineTestContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Messages.h"
#include "platform/engine/Time.h"

namespace {

// Counts heap allocations while a test asks for it (this test program replaces operator new).
bool sCountAllocations = false;
long sAllocations = 0;

}  // namespace

// The replacement pair is malloc/free; the compiler cannot see that both halves were replaced.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (sCountAllocations) ++sAllocations;
    // malloc(0) may return null, which would look like a lack of memory, while operator new must
    // give a real pointer even for size 0.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// One list shared by the components, hooks and routines below. It outlives each test, so the
// fixture clears it.
std::vector<std::string>& Phases() {
    static std::vector<std::string> phases;
    return phases;
}

Routine NoteAfterAFrame() {
    co_await NextFrame{};
    Phases().push_back("routine");
}

class Counter : public Behaviour {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// Never finishes by itself. The counter is written on each resumption, so it must stay alive while
// frames are being stepped.
Routine Forever(int* resumed, bool timed) {
    for (;;) {
        if (timed) {
            co_await WaitSeconds{0.05f};
        } else {
            co_await NextFrame{};
        }
        ++*resumed;
    }
}

// Exercises one of each per-frame feature in its first Update and notes when each runs.
class PhaseProbe : public Behaviour {
public:
    void Awake() override {
        RegisterMessageHandler("Ping", [](const std::string&) { Phases().push_back("message"); });
    }
    void Start() override { Phases().push_back("start"); }
    void Update() override {
        Phases().push_back("update");
        // Only the first frame issues the requests; later updates just note that they ran.
        if (Time::frameCount() != 1) return;
        StartRoutine(NoteAfterAFrame());
        Invoke([] { Phases().push_back("delayed"); }, 0.0f);
        // Destruction is deferred: the victim's OnDestroy is noted after the physics phase of this
        // same frame.
        Object::Destroy(victim);
        SendMessage("Probe", "Ping", "");
        Input::Queue({PointerEvent::Type::Down, {1, 1}, 0});
    }
    void LateUpdate() override { Phases().push_back("late"); }
    GameObject* victim = nullptr;
};

class Victim : public Behaviour {
public:
    void OnDestroy() override { Phases().push_back("destroy"); }
};

class EngineTest : public EngineTestContext {
protected:
    EngineTest() { Phases().clear(); }
    void Hook(Engine::Phase phase, const char* name) {
        // The hook keeps only the pointer, so the name has to outlive it, as the string literals
        // passed here do.
        engine.AddHook(phase, [name] { Phases().push_back(name); });
    }
};

}  // namespace

TEST_F(EngineTest, FrameRunsItsPhasesInOrder) {
    Hook(Engine::Phase::FrameStart, "frame");
    Hook(Engine::Phase::Physics, "physics");
    Hook(Engine::Phase::EndOfFrame, "end");
    Hook(Engine::Phase::Render, "render");
    Input::AddPointerHandler([](const PointerEvent&) {
        Phases().push_back("input");
        return true;
    });
    auto* probe = GameObject::Create("Probe")->AddComponent<PhaseProbe>();
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<Victim>();
    // Must be set before the first step, because the first Update destroys it.
    probe->victim = victim;

    Step();
    // The message, pointer event, routine and delayed call all start in this frame's Update, so
    // their notes are missing here and appear in the second frame.
    EXPECT_EQ(Phases(), (std::vector<std::string>{"frame", "start", "update", "late", "physics", "destroy",
                                                  "end", "render"}));
    Phases().clear();
    Step();
    EXPECT_EQ(Phases(), (std::vector<std::string>{"frame", "message", "input", "update", "routine", "delayed",
                                                  "late", "physics", "end", "render"}));
}

TEST_F(EngineTest, TimeAndFixedStepsFollowTheScaledFrameTime) {
    struct Case {
        float dt;
        float scale;
        std::vector<int> steps;  // physics steps in each of the frames
        float delta;
    };
    // The rows imply a fixed step of 1/60 s. A frame of 1/120 s gives no step but leaves its time
    // over, so every second frame makes one. Scale 2 turns 1/60 into 1/30 and gives two steps, and
    // a negative frame time counts as zero. The 10 s row caps the steps at 8 while delta time
    // stays whole.
    const Case cases[] = {
        {1.0f / 60.0f, 1.0f, {1, 1, 1, 1}, 1.0f / 60.0f},
        {1.0f / 30.0f, 1.0f, {2, 2}, 1.0f / 30.0f},
        {1.0f / 120.0f, 1.0f, {0, 1, 0, 1}, 1.0f / 120.0f},
        {1.0f / 60.0f, 0.0f, {0, 0, 0}, 0.0f},
        {1.0f / 60.0f, 2.0f, {2, 2}, 1.0f / 30.0f},
        {-0.5f, 1.0f, {0, 0}, 0.0f},
        {10.0f, 1.0f, {8}, 10.0f},  // a long stall is capped
    };
    int steps = 0;
    engine.AddHook(Engine::Phase::Physics, [&steps] { ++steps; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " scale " << c.scale);
        Time::SetTimeScale(c.scale);
        for (int expected : c.steps) {
            steps = 0;
            float before = Time::time();
            std::int64_t frame = Time::frameCount();
            engine.Step(c.dt);
            EXPECT_EQ(steps, expected);
            EXPECT_FLOAT_EQ(Time::deltaTime(), c.delta);
            // The clock is a running float sum, so the difference of two readings is only compared
            // roughly.
            EXPECT_NEAR(Time::time() - before, c.delta, 1e-3f);
            EXPECT_EQ(Time::frameCount(), frame + 1);
        }
    }
    // Time cannot run backwards: a negative scale becomes 0.
    Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(EngineTest, HooksChangedDuringAPhaseApplyFromItsNextRun) {
    int added = 0;
    int removable = 0;
    bool changed = false;
    int removableId = engine.AddHook(Engine::Phase::EndOfFrame, [&removable] { ++removable; });
    engine.AddHook(Engine::Phase::EndOfFrame, [&, this] {
        // The exchange lets the change happen on the first run only; otherwise each frame would
        // add another hook.
        if (!std::exchange(changed, true)) {
            engine.AddHook(Engine::Phase::EndOfFrame, [&added] { ++added; });
            engine.RemoveHook(removableId);
        }
    });
    Step();
    EXPECT_EQ(added, 0);
    Step(2);
    // Of three frames, the added hook misses the one that added it and runs in two. The removed
    // hook ran only in the first.
    EXPECT_EQ(added, 2);
    EXPECT_EQ(removable, 1);
}

TEST_F(EngineTest, StepInsideAFrameIsRefused) {
    int inner = 0;
    engine.AddHook(Engine::Phase::Render, [&] {
        std::int64_t frame = Time::frameCount();
        engine.Step(0.1f);
        // Counts a fault if the nested call moved the frame number.
        inner += Time::frameCount() == frame ? 0 : 1;
    });
    Step();
    EXPECT_EQ(inner, 0);
    EXPECT_TRUE(Logged(Debug::Level::Error, "inside a frame"));
}

TEST_F(EngineTest, SteadyFramesDoNotAllocate) {
    GameObject* board = GameObject::Create("Board");
    std::vector<Counter*> pieces;
    for (int i = 0; i < 1000; ++i)
        pieces.push_back(GameObject::Create("Piece", board->transform())->AddComponent<Counter>());
    int resumed = 0;
    // Half of the 200 routines wait on time and half on the next frame, so both kinds of waiting
    // are measured.
    for (int i = 0; i < 200; ++i)
        pieces[static_cast<std::size_t>(i)]->StartRoutine(Forever(&resumed, i % 2 == 0));
    engine.AddHook(Engine::Phase::Physics, [] {});
    Step(3);  // lists reach their working size
    sAllocations = 0;
    // Counting covers only the steps, as the setup and the test framework allocate too.
    sCountAllocations = true;
    Step(60);
    sCountAllocations = false;
    EXPECT_EQ(sAllocations, 0);
    // 3 frames of warm-up and 60 measured ones.
    EXPECT_EQ(pieces[0]->updates, 63);
    // The 100 routines that wait for the next frame account for 60 * 100 resumptions in the
    // measured frames; the rest shows that the work really ran.
    EXPECT_GT(resumed, 60 * 100);
}
