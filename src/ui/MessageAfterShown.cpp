#include "ui/MessageAfterShown.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/Messages.h"

void MessageAfterShown::Read(const ComponentData& data) {
    target = data.GetString("target", target);
    method = data.GetString("method", method);
    delay = data.GetFloat("delay", delay);
}

void MessageAfterShown::OnEnable() {
    if (target.empty() || method.empty()) return;
    // Dropped with the object, so a banner cut short by a scene change sends nothing to the next scene.
    Invoke([this] { SendMessage(target, method, ""); }, delay);
}
