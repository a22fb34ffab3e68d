/*
 * Awake schedules the destruction of the whole object, so hideAfterTime has to be set before it.
 */
#include "ui/HideAfter.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"

void HideAfter::Read(const ComponentData& data) {
    hideAfterTime = data.GetFloat("hideAfterTime", hideAfterTime);
}

void HideAfter::Awake() {
    Invoke([this] { Object::Destroy(gameObject()); }, hideAfterTime);
}
