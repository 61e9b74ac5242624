#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace vantorq {

/// A list of listeners, each of which is dropped with the object that owns it.
template <class... Args>
class Event {
public:
    void Add(const Object& owner, std::function<void(Args...)> callback) {
        listeners_.push_back({&owner, std::move(callback)});
    }

    /// Calls a method of `owner`: `button.onClick.Add(panel, &Panel::Close)`.
    template <class Owner, class Class, class Result, class... Parameters>
    void Add(Owner& owner, Result (Class::*method)(Parameters...)) {
        Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Clear() { listeners_.clear(); }

    void operator()(Args... args) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
        // A copy, since a listener may add or clear listeners.
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner) listener.callback(args...);
        }
    }

private:
    struct Listener {
        Ref<const Object> owner;
        std::function<void(Args...)> callback;
    };

    std::vector<Listener> listeners_;
};

}  // namespace vantorq
