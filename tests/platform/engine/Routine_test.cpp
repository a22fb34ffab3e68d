/*
 * Pins down when routines started on a Behaviour resume, how a nested routine hands control back,
 * what stops a routine and where its exceptions go. The coroutines at the top report through
 * pointers to variables in the test body or the fixture, so those variables have to stay valid for
 * as long as the routine can still run. A typical test starts one on the host, which runs its body
 * up to the first wait before StartRoutine returns, then steps the engine and compares the
 * recorded frames and times with the expected ones. Handles are checked alongside, since they must
 * report the end of a routine however it came about.
 */
#include "platform/engine/Routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

// Where and when each step of a routine ran.
struct Trace {
    struct Mark {
        std::string what;
        std::int64_t frame;
        double time;
    };
    void Note(std::string what) {
        // The stamp is read from the engine clock during the call, so two marks with the same
        // frame number ran in the same frame.
        marks.push_back({std::move(what), Time::frameCount(), Time::timeAsDouble()});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& m : marks)
            names.push_back(m.what);
        return names;
    }
    // The returned reference points into marks, so a later Note may invalidate it when the vector
    // grows.
    const Mark& Find(const std::string& what) const {
        for (const auto& m : marks) {
            if (m.what == what) return m;
        }
        // Frame -1 matches no real frame, so comparing Find(...).frame with -1 asserts that a step
        // never ran. The object is static because the function returns a reference to it.
        static const Mark kMissing{"missing", -1, -1};
        return kMissing;
    }
    std::vector<Mark> marks;
};

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

Routine WaitThenMark(Trace* trace, float seconds) {
    trace->Note("start");
    co_await WaitSeconds{seconds};
    trace->Note("resumed");
}

Routine Ticker(int* ticks, bool* destroyed) {
    FrameGuard guard{destroyed};
    // The loop has no exit, so the guard's flag can become true only when the suspended frame is
    // destroyed from outside. Each tick stands for one resume.
    for (;;) {
        co_await NextFrame{};
        ++*ticks;
    }
}

Routine Inner(Trace* trace, bool* destroyed) {
    FrameGuard guard{destroyed};
    trace->Note("inner-start");
    // Two separate waits leave the routine suspended for two frames, which gives a test the chance
    // to stop it halfway.
    co_await NextFrame{};
    co_await NextFrame{};
    trace->Note("inner-end");
}

Routine Outer(Trace* trace, bool* innerDestroyed) {
    trace->Note("outer-start");
    co_await Inner(trace, innerDestroyed);
    trace->Note("outer-after");
    co_await NextFrame{};
    trace->Note("outer-end");
}

Routine ThrowsAtOnce() {
    throw std::runtime_error("bad step");
    // Never reached, but the keyword makes this function a coroutine. Without it the throw would
    // happen in an ordinary function call and not inside a routine.
    co_return;
}

// Awaiting the inner routine rethrows its exception here, so an ordinary catch around co_await
// handles it and this routine then ends normally.
Routine CatchesInner(bool* caught) {
    try {
        co_await ThrowsAtOnce();
    } catch (const std::runtime_error&) {
        *caught = true;
    }
}

Routine ThrowsLater() {
    // The wait moves the throw out of StartRoutine and into a step that the engine resumes, where
    // no outer routine can catch it.
    co_await NextFrame{};
    throw std::runtime_error("boom in routine");
}

Routine StopsItself(Behaviour* owner, RoutineHandle* self, int* stepsAfterStop) {
    // This wait is needed before *self is read: the caller's handle is assigned only after
    // StartRoutine has returned, and the first step runs inside that call.
    co_await NextFrame{};
    owner->StopRoutine(*self);
    ++*stepsAfterStop;  // the current step still finishes
    co_await NextFrame{};
    ++*stepsAfterStop;
}

Routine UntilFlag(const bool* flag, Trace* trace) {
    // The lambda copies the pointer and reads the flag anew at each check, so a test can change
    // the flag between frames.
    co_await WaitUntil{[flag] { return *flag; }};
    trace->Note("flag");
}

// Holds routines; no per-frame code of its own.
class Host : public Behaviour {};

// Starts a routine from its first Update, to test starts inside a frame.
class StartsInUpdate : public Behaviour {
public:
    void Update() override {
        // The exchange empties make before the routine starts, so later Updates start nothing. The
        // factories given here are plain lambdas that call a coroutine function, so no coroutine
        // frame refers to the lambda once the temporary function object is gone.
        if (make) handle = StartRoutine(std::exchange(make, nullptr)());
    }
    std::function<Routine()> make;
    RoutineHandle handle;
};

// Starts a routine in Awake, before OnEnable.
class StartsInAwake : public Behaviour {
public:
    void Awake() override { handle = StartRoutine(Ticker(&ticks, &destroyed)); }
    int ticks = 0;
    bool destroyed = false;
    RoutineHandle handle;
};

class RoutineTest : public EngineTestContext {
protected:
    // The base class is constructed before this initializer runs, so the engine context already
    // exists when the object is created.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    // Routines still running at the end of a test write here while the engine shuts down.
    int ticks = 0;
    bool destroyed = false;
};

}  // namespace

TEST_F(RoutineTest, WaitSecondsResumesOnTheFirstFrameThatReachesTheTime) {
    struct Case {
        float dt;
        float seconds;
        std::int64_t frame;
    };
    // The last number is the count of frames from start to resume. With dt 0.25 and a wait of 0.3,
    // one frame reaches only 0.25 and the second reaches 0.5, so it is 2. Zero and negative waits
    // still take one frame.
    const Case cases[] = {
        {0.1f, 0.5f, 5}, {1.0f / 60.0f, 0.5f, 30}, {0.25f, 0.3f, 2},
        {0.2f, 0.6f, 3},  // float sums round down
        {0.1f, 0.0f, 1}, {0.5f, 0.1f, 1},          {0.1f, -1.0f, 1},
    };
    // Each case starts between frames, after the time the earlier cases used up.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << ", wait " << c.seconds);
        Trace trace;
        std::int64_t startFrame = Time::frameCount();
        host->StartRoutine(WaitThenMark(&trace, c.seconds));
        // The limit of 100 frames keeps a routine that never resumes from hanging the test; the
        // longest case needs 30.
        for (int i = 0; i < 100 && trace.marks.size() < 2; ++i)
            engine.Step(c.dt);
        ASSERT_EQ(trace.Names(), (std::vector<std::string>{"start", "resumed"}));
        EXPECT_EQ(trace.marks[1].frame - startFrame, c.frame);
        // The slack covers rounding: three steps of 0.2f add up to slightly less than 0.6f, yet
        // the wait counts as reached. A negative wait is treated as zero, so the check then asks
        // only that time has not run backwards.
        EXPECT_GE(trace.marks[1].time + 1e-5, trace.marks[0].time + std::max(c.seconds, 0.0f));
    }
}

TEST_F(RoutineTest, WaitStartedInsideAFrameCountsFromThatFrame) {
    Trace trace;
    auto* starter = GameObject::Create("Starter")->AddComponent<StartsInUpdate>();
    // These frames bring the clock to frame 2 and 0.5 s, so the Update that starts the routine
    // runs in frame 3 at 0.75 s. Steps of 0.25 are exact in binary, which allows the strict
    // comparisons below.
    Step(2, 0.25f);
    starter->make = [&trace] { return WaitThenMark(&trace, 1.0f); };
    Step(10, 0.25f);
    ASSERT_EQ(trace.marks.size(), 2u);
    EXPECT_EQ(trace.marks[0].frame, 3);
    EXPECT_DOUBLE_EQ(trace.marks[0].time, 0.75);
    EXPECT_EQ(trace.marks[1].frame, 7);  // 0.75 + 1.0 reached at frame 7, not earlier
    EXPECT_DOUBLE_EQ(trace.marks[1].time, 1.75);
}

TEST_F(RoutineTest, EveryWaitLastsAtLeastToTheNextFrame) {
    auto* starter = GameObject::Create("Starter")->AddComponent<StartsInUpdate>();
    starter->make = [&] { return Ticker(&ticks, &destroyed); };
    Step();
    EXPECT_EQ(ticks, 0);  // started in this frame's Update; the routine pass of the same frame skips it
    Step(4);
    EXPECT_EQ(ticks, 4);

    // The condition holds from the outset, yet nothing is marked during StartRoutine. WaitUntil
    // gives up at least one frame like the other waits.
    bool flag = true;
    Trace trace;
    host->StartRoutine(UntilFlag(&flag, &trace));
    EXPECT_TRUE(trace.marks.empty());
    Step();
    EXPECT_EQ(trace.Names(), (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameThePredicateHolds) {
    bool flag = false;
    Trace trace;
    host->StartRoutine(UntilFlag(&flag, &trace));
    Step(3);
    EXPECT_TRUE(trace.marks.empty());
    // The flag changes between frames 3 and 4, so frame 4 is the first whose check can succeed.
    flag = true;
    Step();
    ASSERT_EQ(trace.marks.size(), 1u);
    EXPECT_EQ(trace.marks[0].frame, 4);
}

TEST_F(RoutineTest, PausedGameTimeHoldsWaitSecondsButNotFrames) {
    Trace trace;
    host->StartRoutine(WaitThenMark(&trace, 0.1f));
    host->StartRoutine(Ticker(&ticks, &destroyed));
    Time::SetTimeScale(0.0f);
    // With a time scale of 0 these 20 frames add nothing to game time, so the 0.1 s wait makes no
    // progress while NextFrame resumes in each of them. One frame of 0.1 s at normal scale then
    // completes the wait.
    Step(20, 0.1f);
    EXPECT_EQ(trace.marks.size(), 1u);
    EXPECT_EQ(ticks, 20);
    Time::SetTimeScale(1.0f);
    Step(1, 0.1f);
    EXPECT_EQ(trace.marks.size(), 2u);
}

TEST_F(RoutineTest, NestedRoutineRunsToCompletionFirst) {
    Trace trace;
    bool innerDestroyed = false;
    RoutineHandle handle = host->StartRoutine(Outer(&trace, &innerDestroyed));
    EXPECT_EQ(trace.Names(), (std::vector<std::string>{"outer-start", "inner-start"}));
    // Frames 1 and 2 use up the inner routine's two waits. The outer one continues within frame 2,
    // and its own wait ends in frame 3.
    Step(3);
    EXPECT_EQ(trace.Names(), (std::vector<std::string>{"outer-start", "inner-start", "inner-end",
                                                       "outer-after", "outer-end"}));
    EXPECT_EQ(trace.Find("inner-end").frame, 2);
    EXPECT_EQ(trace.Find("outer-after").frame, 2);  // same step as the inner routine's end
    EXPECT_EQ(trace.Find("outer-end").frame, 3);
    EXPECT_TRUE(innerDestroyed);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StoppingTheOuterRoutineDestroysTheInnerOne) {
    Trace trace;
    bool innerDestroyed = false;
    RoutineHandle handle = host->StartRoutine(Outer(&trace, &innerDestroyed));
    // After one frame the inner routine is suspended at its second wait, with the outer one
    // suspended on it. Stop must destroy both frames during the call, before another Step.
    Step();
    handle.Stop();
    EXPECT_TRUE(innerDestroyed);
    EXPECT_FALSE(handle.IsRunning());
    Step(3);
    EXPECT_EQ(trace.Find("inner-end").frame, -1);
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    struct Case {
        const char* name;
        std::function<void(Host*)> stop;
        // True if the routine's frame is destroyed during the stop call itself; false for
        // Object::Destroy, which takes effect in the following Step.
        bool immediate;
    };
    const Case cases[] = {
        {"disable", [](Host* h) { h->SetEnabled(false); }, true},
        {"deactivate parent", [](Host* h) { h->transform()->parent()->gameObject()->SetActive(false); },
         true},
        {"stop all", [](Host* h) { h->StopAllRoutines(); }, true},
        {"destroy component", [](Host* h) { Object::Destroy(h); }, false},
        {"destroy parent", [](Host* h) { Object::Destroy(h->transform()->parent()->gameObject()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("Parent");
        Host* owner = GameObject::Create("Owner", parent->transform())->AddComponent<Host>();
        // Some cases destroy these objects, which leaves the raw pointers dangling. The handles
        // tell whether the objects still exist.
        Handle<Host> ownerHandle(owner);
        Handle<GameObject> parentHandle(parent);
        int ticks = 0;
        bool destroyed = false;
        RoutineHandle handle = owner->StartRoutine(Ticker(&ticks, &destroyed));
        Step(2);
        ASSERT_EQ(ticks, 2);
        c.stop(owner);
        EXPECT_EQ(destroyed, c.immediate);
        Step();
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(handle.IsRunning());
        // Read after the Step and not right after the stop, so a tick in the frame that carries
        // out a deferred destroy would not count against the test.
        int ticksAtStop = ticks;
        Step(3);
        EXPECT_EQ(ticks, ticksAtStop);
        // The cases that stop at once are also those that leave the owner alive, so the same field
        // gives the expected value here.
        EXPECT_EQ(static_cast<bool>(ownerHandle), c.immediate);
        if (ownerHandle) {
            owner->SetEnabled(true);
            parent->SetActive(true);
            Step(2);
            EXPECT_EQ(ticks, ticksAtStop);  // enabling again does not restart it
        }
        // Clears away this case's objects before the next one creates its own. It goes through the
        // handle because the parent may already have been destroyed.
        Object::Destroy(parentHandle.Get());
        Step();
    }
}

TEST_F(RoutineTest, RoutineStoppedWhileRunningFinishesItsStepOnly) {
    // Declared before the start so that its address can be passed to the coroutine, which reads it
    // one frame later.
    RoutineHandle handle;
    int steps = 0;
    handle = host->StartRoutine(StopsItself(host, &handle, &steps));
    Step(3);
    // The increment after StopRoutine still ran, but the second wait was never resumed, so the
    // count stays at 1 and not 2.
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine.routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, ExceptionsEndTheRoutineOrReachTheOuterOne) {
    bool caught = false;
    RoutineHandle handle = host->StartRoutine(CatchesInner(&caught));
    // Throw, rethrow and catch all happened inside StartRoutine, since neither routine waits for a
    // frame.
    EXPECT_TRUE(caught);
    EXPECT_FALSE(handle.IsRunning());

    handle = host->StartRoutine(ThrowsLater());
    Step();
    EXPECT_FALSE(handle.IsRunning());
    // An exception that nobody catches does not escape from Step. It is logged with its message
    // and the owner's name.
    EXPECT_TRUE(Logged(Debug::Level::Error, "boom in routine"));
    EXPECT_TRUE(Logged(Debug::Level::Error, "'Host'"));
}

TEST_F(RoutineTest, InactiveOwnerCannotStartRoutines) {
    host->gameObject()->SetActive(false);
    Trace trace;
    RoutineHandle handle = host->StartRoutine(WaitThenMark(&trace, 0.0f));
    EXPECT_FALSE(handle.IsRunning());
    // Not even the part before the first wait ran, although a start on an active owner would have
    // noted "start" at once.
    EXPECT_TRUE(trace.marks.empty());
    EXPECT_TRUE(Logged(Debug::Level::Warning, "not started"));
}

TEST_F(RoutineTest, RoutineStartedInAwakeRunsAndStopsWithTheObject) {
    GameObject* object = GameObject::Create("A");
    auto* starter = object->AddComponent<StartsInAwake>();
    Step(2);
    // The routine was started before the first frame, so both frames resume it. Enabling the
    // object after Awake did not cancel it.
    EXPECT_EQ(starter->ticks, 2);
    object->SetActive(false);
    EXPECT_TRUE(starter->destroyed);
}

TEST_F(RoutineTest, HandlesOfFinishedRoutinesStayEmptyWhenSlotsAreReused) {
    Trace first;
    RoutineHandle old = host->StartRoutine(WaitThenMark(&first, 0.0f));
    Step();
    EXPECT_FALSE(old.IsRunning());
    RoutineHandle fresh = host->StartRoutine(Ticker(&ticks, &destroyed));
    EXPECT_EQ(fresh.slot(), old.slot());  // the slot is reused ...
    EXPECT_FALSE(old.IsRunning());        // ... but the old handle does not see the new routine
    // Stopping through the old handle must leave the routine that now occupies the slot alone.
    old.Stop();
    EXPECT_TRUE(fresh.IsRunning());
}
