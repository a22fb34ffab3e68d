/*
 * Checks that text messages addressed by object name and method are queued and delivered at the
 * start of the next frame. The fixture puts two Listener components on one object, each answering
 * its own method, and a Listener records the text, frame, thread and timing of what it receives.
 * Messages that find no receiver must end as warnings.
 */
#include "platform/engine/Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "EngineTestContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

// Answers one method and notes what it received, with the frame and thread.
class Listener : public Behaviour {
public:
    void Listen(std::string method) {
        RegisterMessageHandler(method, [this, method](const std::string& text) {
            received.push_back(method + "=" + text);
            frames.push_back(Time::frameCount());
            threads.push_back(std::this_thread::get_id());
            // LateUpdate() sets both counters equal, so they differ only between this component's
            // Update() and LateUpdate(). After two frames both are 2, and a message at the start
            // of frame 3 compares 2 > 2 and notes false.
            sawUpdateFirst.push_back(updates > updatesAtLastFrameStart);
        });
    }
    void Update() override { ++updates; }
    void LateUpdate() override { updatesAtLastFrameStart = updates; }

    std::vector<std::string> received;
    std::vector<std::int64_t> frames;
    std::vector<std::thread::id> threads;
    std::vector<bool> sawUpdateFirst;
    int updates = 0;
    int updatesAtLastFrameStart = 0;
};

class MessagesTest : public EngineTestContext {
protected:
    MessagesTest() {
        GameObject* sdk = GameObject::Create("ZorbitSDK");
        ready = sdk->AddComponent<Listener>();
        ready->Listen("OnSdkReady");
        other = sdk->AddComponent<Listener>();
        other->Listen("OnLaunchBack");
    }
    Listener* ready;
    Listener* other;
};

}  // namespace

TEST_F(MessagesTest, DeliveredAtTheStartOfTheNextFrameToTheHandlerOfThatMethod) {
    // Two frames pass first, so the message sent now has to arrive in frame 3.
    Step(2);
    SendMessage("ZorbitSDK", "OnSdkReady", "1");
    EXPECT_TRUE(ready->received.empty());
    Step();
    EXPECT_EQ(ready->received, (std::vector<std::string>{"OnSdkReady=1"}));
    EXPECT_EQ(ready->frames, (std::vector<std::int64_t>{3}));
    EXPECT_EQ(ready->sawUpdateFirst, (std::vector<bool>{false}));
    EXPECT_TRUE(other->received.empty());
    // One more frame shows that a delivered message has left the queue.
    Step();
    EXPECT_EQ(ready->received.size(), 1u);
}

TEST_F(MessagesTest, EveryComponentWithAHandlerHearsIt) {
    // A second method on the same component adds to its handlers, and both components now answer
    // this one.
    other->Listen("OnSdkReady");
    SendMessage("ZorbitSDK", "OnSdkReady", "0");
    Step();
    EXPECT_EQ(ready->received.size(), 1u);
    EXPECT_EQ(other->received, (std::vector<std::string>{"OnSdkReady=0"}));
}

TEST_F(MessagesTest, UndeliverableMessagesAreReported) {
    SendMessage("NoSuchObject", "OnSdkReady", "1");
    SendMessage("ZorbitSDK", "OnNothing", "1");
    Step();
    EXPECT_TRUE(
        Logged(Debug::Level::Warning, "'OnSdkReady' not delivered: no active object named 'NoSuchObject'"));
    EXPECT_TRUE(Logged(Debug::Level::Warning, "'OnNothing' not delivered: 'ZorbitSDK' has no handler"));

    // An inactive object does not receive, even with a handler.
    SendMessage("ZorbitSDK", "OnSdkReady", "1");
    // The object is deactivated after sending but before delivery, so its state at delivery time
    // decides. This adds the third warning to the two above.
    ready->gameObject()->SetActive(false);
    Step();
    EXPECT_TRUE(ready->received.empty());
    EXPECT_EQ(CountLogged(Debug::Level::Warning), 3);
}

TEST_F(MessagesTest, MessagesFromOtherThreadsArriveOnTheGameThread) {
    std::thread service([] {
        for (int i = 0; i < 50; ++i)
            SendMessage("ZorbitSDK", "OnSdkReady", std::to_string(i));
    });
    // Joining before the frame guarantees that all 50 messages are queued when Step() runs; the
    // last one received must also be the last one sent.
    service.join();
    Step();
    ASSERT_EQ(ready->received.size(), 50u);
    EXPECT_EQ(ready->received.back(), "OnSdkReady=49");
    for (std::thread::id id : ready->threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(MessagesTest, HandlersGoWithTheirComponent) {
    SendMessage("ZorbitSDK", "OnLaunchBack", "x");
    // The object and its other Listener survive, so the warning concerns the missing handler and
    // not a missing object.
    Object::DestroyImmediate(other);
    Step();
    EXPECT_TRUE(Logged(Debug::Level::Warning, "has no handler"));
}
