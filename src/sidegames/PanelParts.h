#pragma once

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"

// Small helpers the side-game panels share for reaching the widgets of their cells.
namespace PanelParts {

// The component T of the object at path below root, or nullptr.
template <class T>
T* Find(GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

inline GameObject* FindObject(GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

inline void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T>
void SetShown(const Handle<T>& handle, bool shown) {
    if (T* target = handle.Get()) {
        if constexpr (std::is_same_v<T, GameObject>)
            target->SetActive(shown);
        else
            target->gameObject()->SetActive(shown);
    }
}

// Each button plays the sound, then runs its action on owner.
template <class Owner>
void OnClicks(Owner* owner, void (*sound)(),
              std::initializer_list<std::pair<Handle<Button>, void (Owner::*)()>> actions) {
    for (const auto& [button, action] : actions) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([owner, sound, action = action] {
                sound();
                (owner->*action)();
            });
        }
    }
}

}  // namespace PanelParts
