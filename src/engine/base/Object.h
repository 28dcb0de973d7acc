#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

namespace engine {

class TypeInfo;

/// Names one object for the whole process. Ids are never reused; 0 is nobody.
using ObjectId = std::uint64_t;

/// Tells whether an object still exists, without knowing its type.
class Lifetime {
public:
    bool IsAlive() const { return cell != nullptr && *cell == id; }
    ObjectId Id() const { return id; }

private:
    friend class Object;

    ObjectId* cell = nullptr; ///< Holds `id` while the object lives. Cells are recycled but never freed.
    ObjectId id = 0;
};

/// Base of everything that can be referred to weakly: scene objects, components, assets, and plain classes that
/// handle events or are stored polymorphically. A copy is another object, with its own identity.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Id() const { return lifetime.id; }
    const Lifetime& GetLifetime() const { return lifetime; }

    /// The description of this object's own class. Throws if the class was never registered.
    const TypeInfo& Type() const;
    /// How messages name this object.
    virtual std::string DebugName() const;

private:
    Lifetime lifetime;
};

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// A weak reference to an `Object`, or to an interface that one implements. It tests false once the object is
/// destroyed, and throws `NullReferenceError` if followed then. Two references compare and hash by identity, dead or
/// alive; against a pointer or null, a dead one counts as null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), lifetime(LifetimeOf(target)) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), lifetime(other.GetLifetime()) {}

    /// The object, or null. For a scene object or a component, the pointer is good until the end of the frame.
    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime.IsAlive()) {
            ThrowNullReference(typeid(T*));
        }
        return target;
    }

    /// The same object as another class or interface; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    ObjectId Id() const { return lifetime.Id(); }
    const Lifetime& GetLifetime() const { return lifetime; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Id() == other.Id();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !lifetime.IsAlive(); }
    std::strong_ordering operator<=>(const Ref& other) const { return Id() <=> other.Id(); }

private:
    static Lifetime LifetimeOf(const T* target) {
        if (target == nullptr) {
            return {};
        }
        if constexpr (std::derived_from<T, Object>) {
            return target->Object::GetLifetime();
        } else {
            return dynamic_cast<const Object&>(*target).GetLifetime();
        }
    }

    T* target = nullptr;
    Lifetime lifetime;
};

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.Id(); }
};
