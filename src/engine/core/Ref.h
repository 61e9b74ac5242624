#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <source_location>

namespace vantorq {

/// Base of whatever a Ref can point at. Each object holds a numbered slot whose generation changes when it dies.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Invalidate(); }

    /// False once destroyed. The memory stays until the frame ends, so a running call can still ask.
    bool IsAlive() const { return generations_[slot_] == generation_; }

protected:
    Object();
    /// Makes every Ref to this object read as null.
    void Invalidate();

private:
    template <class>
    friend class Ref;

    static const uint32_t* generations_;

    uint32_t slot_;
    uint32_t generation_;
};

[[noreturn]] void ThrowNullRef(std::source_location where = std::source_location::current());

/// A stored reference that reads as null once its target is destroyed. It converts to a plain pointer, which is good
/// until the frame ends. Following a null Ref throws: the engine logs that as an error, abandons the one callback and
/// goes on. `T` may be an incomplete type wherever the Ref is only declared.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : target_(target) {
        if (const Object* object = target) {
            slot_ = object->slot_;
            generation_ = object->generation_;
        }
    }

    template <class U>
    requires std::derived_from<U, Object> && std::derived_from<U, T> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return target_ && Object::generations_[slot_] == generation_ ? target_ : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        T* target = Get();
        if (!target) ThrowNullRef();
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace vantorq
