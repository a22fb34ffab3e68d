/*
 * Guards the list with a mutex and empties it by a swap, keeping the lock short.
 */
#include "platform/engine/MessageQueue.h"

void MessageQueue::Push(Message message) {
    std::lock_guard lock(mMutex);
    mQueue.push_back(std::move(message));
}

void MessageQueue::TakeAll(std::vector<Message>& out) {
    out.clear();
    std::lock_guard lock(mMutex);
    out.swap(mQueue);
}
