/*
 * Checks when delayed calls fire, in which order, and what cancels them. Tests step the engine by
 * a fixed frame time, and each marked call records its id and frame, so order and timing are
 * compared together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EngineTestContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

class Caller : public Behaviour {};

class DelayedCallsTest : public EngineTestContext {
protected:
    GameObject* object = GameObject::Create("Caller");
    Caller* caller = object->AddComponent<Caller>();
    std::vector<std::pair<int, std::int64_t>> fired;  // (call, frame)

    std::function<void()> Mark(int id) {
        return [this, id] { fired.emplace_back(id, Time::frameCount()); };
    }
};

}  // namespace

TEST_F(DelayedCallsTest, FireOnTheDueFrameInOrderOfDueTime) {
    caller->Invoke(Mark(1), 0.5f);
    caller->Invoke(Mark(2), 0.2f);
    caller->Invoke(Mark(3), 0.5f);
    caller->Invoke(Mark(4), 0.0f);
    EXPECT_TRUE(caller->IsInvoking());
    // With frames of 0.1 s, a delay of 0.5 falls due on frame 5. Calls 1 and 3 share that time and
    // keep the order in which they were made.
    Step(10, 0.1f);
    using Fired = std::vector<std::pair<int, std::int64_t>>;
    EXPECT_EQ(fired, (Fired{{4, 1}, {2, 2}, {1, 5}, {3, 5}}));
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(DelayedCallsTest, CallMadeWhileFiringWaitsForALaterFrame) {
    // The outer call runs on frame 1; its zero-delay call must wait for frame 2, so a call that
    // renews itself cannot hold up a frame.
    caller->Invoke([this] { caller->Invoke(Mark(2), 0.0f); }, 0.0f);
    Step();
    EXPECT_TRUE(fired.empty());
    Step();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].second, 2);
}

TEST_F(DelayedCallsTest, SurviveDisablingAndDeactivation) {
    caller->Invoke(Mark(1), 0.1f);
    caller->Invoke(Mark(2), 0.2f);
    caller->SetEnabled(false);
    Step(1, 0.1f);
    object->SetActive(false);
    Step(1, 0.1f);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(DelayedCallsTest, DroppedWithTheOwnerOrOnCancel) {
    caller->Invoke(Mark(1), 0.3f);
    Object::Destroy(object);
    Step(5, 0.1f);
    EXPECT_TRUE(fired.empty());

    Caller* other = GameObject::Create("Other")->AddComponent<Caller>();
    other->Invoke(Mark(2), 0.1f);
    other->Invoke(Mark(3), 0.2f);
    Step(1, 0.1f);
    // Call 2 has already fired, so only call 3 is left to cancel.
    other->CancelInvoke();
    EXPECT_FALSE(other->IsInvoking());
    Step(3, 0.1f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, 2);
}

TEST_F(DelayedCallsTest, CallCanCancelTheRestOfItsOwnersCalls) {
    // Both calls fall due on the same frame, and the first must still stop the second.
    caller->Invoke([this] { caller->CancelInvoke(); }, 0.1f);
    caller->Invoke(Mark(2), 0.1f);
    Step(3, 0.1f);
    EXPECT_TRUE(fired.empty());
}
