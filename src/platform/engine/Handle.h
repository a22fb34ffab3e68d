#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

#include "platform/engine/Object.h"

// A weak reference to a game object or component: reads empty once the target is destroyed, so it can be
// kept across frames and checked before use. Copying is cheap (one shared token).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : mTarget(target) {
        if (target) mLife = static_cast<const Object*>(target)->LifeToken();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return mLife && mLife->alive ? mTarget : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        assert(Get() && "dereferencing an empty handle");
        return Get();
    }
    T& operator*() const { return *operator->(); }
    void Reset() {
        mTarget = nullptr;
        mLife.reset();
    }

    // Two handles are equal when they point at the same live target (all empty handles are equal).
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* mTarget = nullptr;
    std::shared_ptr<const ObjectLife> mLife;
};
