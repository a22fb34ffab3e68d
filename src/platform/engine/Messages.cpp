/*
 * Hands a message to the current engine's queue by moving its strings, or drops it with a warning
 * when there is no engine.
 */
#include "platform/engine/Messages.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MessageQueue.h"

void Messages::SendMessage(std::string objectName, std::string methodName, std::string text) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Debug::LogWarning("message '" + methodName + "' to '" + objectName +
                          "' dropped: no engine is running");
        return;
    }
    engine->messages().Push({std::move(objectName), std::move(methodName), std::move(text)});
}
