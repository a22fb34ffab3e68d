/*
 * Keeps one purchase manager alive across scene changes: Instance creates it on demand, init hands
 * it the restore callback, and OnDestroy clears the shared pointer so a later Instance builds a
 * new one.
 */
#include "shop/IAPManager.h"

#include <utility>

#include "platform/engine/GameObject.h"

IAPManager*& IAPManager::Current() {
    static IAPManager* current = nullptr;
    return current;
}

IAPManager* IAPManager::Instance() {
    if (!Current()) {
        GameObject* object = GameObject::Create("IAPManager");
        DontDestroyOnLoad(object);
        Current() = object->AddComponent<IAPManager>();
    }
    return Current();
}

void IAPManager::init(RestoreCallback configAfterRestore) {
    ConfigAfterRestore = std::move(configAfterRestore);
}

void IAPManager::OnDestroy() {
    if (Current() == this) Current() = nullptr;
}
