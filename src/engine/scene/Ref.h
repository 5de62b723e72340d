#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace engine {

/// What a `Ref` can point at: an object or a component. Its memory outlasts its destruction until the end of
/// the frame, so a plain pointer or reference is safe within one callback.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { *alive = false; }

    bool IsAlive() const { return *alive; }

private:
    template <class>
    friend class Ref;
    friend class Lifecycle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void FailEmptyRef(const std::type_info& pointer);

/// A handle that is empty once its target is destroyed. Using an empty one is a `Fault`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), alive(target ? static_cast<const Entity*>(target)->alive : nullptr) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!get()) FailEmptyRef(typeid(T*));
        return target;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace engine
