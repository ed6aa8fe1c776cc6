// Any event routine, nested loop or animation step can run code that destroys the caller. This is
// how the caller finds out:
//
//     const auto alive = element.Watch();
//     Raise(routine, event);
//     if (!alive) return;
#pragma once

#include <functional>
#include <memory>
#include <utility>

// A pointer that turns null when the life of its object ends, and stays null even if the same
// object begins a new life.
template <class Object>
class Watched {
public:
    Watched() = default;
    Watched(Object& watched, std::weak_ptr<const void> itsLife)
        : object(&watched), life(std::move(itsLife)) {}

    Object* Get() const { return life.expired() ? nullptr : object; }
    explicit operator bool() const { return Get() != nullptr; }
    Object* operator->() const { return Get(); }
    Object& operator*() const { return *Get(); }

private:
    Object* object = nullptr;
    std::weak_ptr<const void> life;
};

// A member of an object that can be watched. The life ends with End or with the object.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void Begin() { token = std::make_shared<char>(); }
    void End() { token.reset(); }

    template <class Object>
    Watched<Object> Watch(Object& owner) const {
        return {owner, token};
    }

private:
    std::shared_ptr<const void> token;
};

// Calls an event routine unless it is unset. What runs is a copy, so the routine may replace
// itself or destroy the object that stores it.
template <class... Parameters, class... Arguments>
void Raise(const std::function<void(Parameters...)>& routine, Arguments&&... arguments) {
    if (const auto copy = routine) copy(std::forward<Arguments>(arguments)...);
}
