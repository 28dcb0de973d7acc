#pragma once

#include "engine/base/Object.h"

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Copier;
class Data;
class EventBase;
class Reader;

/// Base of the plain data that a description can attach to a class, field or method.
class Attribute {
public:
    virtual ~Attribute() = default;
};
using Attributes = std::vector<std::shared_ptr<const Attribute>>;

template <class T>
struct ArgumentTraits {
    using Type = T;
};
template <class T>
struct ArgumentTraits<Ref<T>> {
    using Type = Ref<Object>;
    using Target = T;
};

/// What the `std::any` holds that carries a `T` to a method called by name: every reference goes as `Ref<Object>`.
template <class T>
using ArgumentType = typename ArgumentTraits<std::remove_cvref_t<T>>::Type;

template <class T>
std::any ToArgument(const T& value) {
    if constexpr (std::same_as<ArgumentType<T>, Ref<Object>>) {
        return value.template As<Object>();
    } else {
        return value;
    }
}

struct ParameterInfo {
    std::string name;
    const std::type_info* argumentType = nullptr;     ///< See `ArgumentType`.
    const std::type_info* declaredType = nullptr;     ///< For a reference, the class referred to.
    std::any (*read)(const Data&, Reader&) = nullptr; ///< Null if data cannot supply this type.

    bool IsReference() const { return *argumentType == typeid(Ref<Object>); }
};

struct MethodInfo {
    std::string name;
    std::vector<ParameterInfo> parameters;
    bool returnsVoid = true;
    Attributes attributes;
    /// Calls the method with one argument for each parameter. A static method ignores the target, which may be null.
    std::function<void(Object* target, std::span<const std::any> arguments)> invoke;
};

enum class Visibility { Public, NonPublic };

struct EventInfo {
    std::string name;
    int arity = 0;
    Visibility visibility = Visibility::Public;
    std::function<EventBase&(Object&)> of;
};

/// A stored field. The `void*` arguments point at the class that declared it.
struct FieldInfo {
    std::string name;
    Attributes attributes;
    std::function<void(void* owner, const Data&, Reader&)> read;
    std::function<void(void* to, void* from, Copier&)> copy;
};

/// What a class says about itself in its `Describe` function. Lists hold the class's own entries, not its bases'.
class TypeInfo {
public:
    std::string name;          ///< "Transition"
    std::string qualifiedName; ///< "TarnwickFPSRuntime.UIModules.UIElements.Animation.Transition"
    const std::type_info* id = nullptr;
    const TypeInfo* base = nullptr;
    Attributes attributes;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<EventInfo> events;
    /// Components that are added to an object first, if it lacks them.
    std::vector<const TypeInfo& (*)()> requiredComponents;

    /// Null for an abstract class or one that is not an `Object`.
    std::unique_ptr<Object> (*create)() = nullptr;
    void* (*toBase)(void*) = nullptr;
    void (*beforeSave)(void*) = nullptr;
    void (*afterLoad)(void*) = nullptr;
    unsigned frameHooks = 0; ///< For a component, a bit for each per-frame hook that it overrides.

    /// True if `text` is the qualified name, or its end from any dot on.
    bool IsNamed(std::string_view text) const;
    /// True for the class itself and its bases.
    bool IsA(const TypeInfo& other) const;
    /// The nearest method of that name and parameter count, here or in a base; or null.
    const MethodInfo* FindMethod(std::string_view methodName, std::size_t parameterCount) const;
    /// The nearest event of that name, here or in a base; or null.
    const EventInfo* FindEvent(std::string_view eventName) const;

    /// The attributes of class `T` on this class and its bases, nearest first.
    template <class T>
    std::vector<const T*> FindAttributes() const {
        std::vector<const T*> found;
        for (const TypeInfo* type = this; type != nullptr; type = type->base) {
            for (const auto& attribute : type->attributes) {
                if (const auto* match = dynamic_cast<const T*>(attribute.get())) {
                    found.push_back(match);
                }
            }
        }
        return found;
    }

    /// Sets the fields that `data` names on `instance`, which is exactly of this class, then runs its after-load
    /// callback. Members that start with "$" are the loader's and are passed over.
    void Read(void* instance, const Data& data, Reader& reader) const;
    /// Copies the stored fields, between the source's before-save and the copy's after-load callback.
    void Copy(void* to, void* from, Copier& copier) const;
};

/// The classes known by name. Registration lasts for the process.
class Types {
public:
    static const std::vector<const TypeInfo*>& All();
    static const TypeInfo* Find(const std::type_info& id);
    /// The classes below `base` (or all, for null) whose qualified name is `name` or ends with "." and `name`.
    static std::vector<const TypeInfo*> FindAll(std::string_view name, const TypeInfo* base = nullptr);
    /// The one concrete class below `base` that `name` means; fails at `place` otherwise.
    static const TypeInfo& Resolve(std::string_view name, const TypeInfo& base, const Data& place);

    /// A C++ type's name with its namespaces, joined by dots.
    static std::string QualifiedNameOf(const std::type_info& id);
    static std::string NameOf(const std::type_info& id);

    /// Starts an empty description; `TypeOf` fills it in.
    static TypeInfo& Declare(const std::type_info& id);
};

/// The description of `T`, built and registered on first use. Defined in TypeBuilder.h.
template <class T>
const TypeInfo& TypeOf();

template <class T>
class TypeBuilder;

} // namespace engine
