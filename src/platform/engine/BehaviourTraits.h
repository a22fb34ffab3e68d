#pragma once

#include <type_traits>

class Behaviour;
class GameObject;

// What the engine learns about a component type when it is added: whether it overrides the per-frame
// calls (components that do not are never dispatched) and how to make a fresh one for copies.
struct BehaviourTraits {
    bool update = true;
    bool lateUpdate = true;
    Behaviour* (*create)(GameObject&) = nullptr;

    // A class that declares its own Update makes `&T::Update` name that class; an inherited one names
    // Behaviour. Anything the check cannot see (private or overloaded Update) is dispatched.
    template <class T, class Base>
    static constexpr bool Overrides(bool updateMember) {
        if (updateMember) {
            if constexpr (requires { &T::Update; }) {
                return !std::is_same_v<decltype(&T::Update), void (Base::*)()>;
            }
        } else {
            if constexpr (requires { &T::LateUpdate; }) {
                return !std::is_same_v<decltype(&T::LateUpdate), void (Base::*)()>;
            }
        }
        return true;
    }
};
