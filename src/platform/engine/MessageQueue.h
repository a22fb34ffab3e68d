#pragma once

#include <mutex>
#include <string>
#include <vector>

// Messages waiting for the next frame. Outside services may push from their own threads; the game
// thread takes them all at the start of a frame.
class MessageQueue {
public:
    struct Message {
        std::string objectName;
        std::string methodName;
        std::string text;
    };

    void Push(Message message);
    // Moves every queued message into out (which is cleared first).
    void TakeAll(std::vector<Message>& out);

private:
    std::mutex mMutex;
    std::vector<Message> mQueue;
};
