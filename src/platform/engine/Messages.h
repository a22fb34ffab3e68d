#pragma once

#include <string>

// Text messages to named objects, the way outside services answer: queued (from any thread) and
// delivered on the game thread at the start of the next frame, before Update, to every component of the
// first active object with that name that registered a handler for the method
// (Behaviour::RegisterMessageHandler). A message nobody handles is logged as a warning.
class Messages {
public:
    static void SendMessage(std::string objectName, std::string methodName, std::string text);
};

inline void SendMessage(std::string objectName, std::string methodName, std::string text) {
    Messages::SendMessage(std::move(objectName), std::move(methodName), std::move(text));
}
