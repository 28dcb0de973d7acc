#pragma once

#include "engine/assets/Asset.h"
#include "engine/objects/Component.h"
#include "engine/types/Codec.h"
#include "engine/types/TypeInfo.h"

#include <utility>

namespace engine {

/// How a class names its data-facing fields, methods and events:
///
///     void Turret::Describe(TypeBuilder<Turret>& type) {
///         type.Base<Weapon>().Field("range", &Turret::range).Method("Fire", &Turret::Fire);
///     }
///
/// A class with public `OnBeforeSerialize()` or `OnAfterDeserialize()` has them called around each load and copy.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    /// Inherits the description of `B`. `Component`, `Asset` and `Object` need not be named.
    template <class B>
    TypeBuilder& Base() {
        info.base = &TypeOf<B>();
        info.toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        return *this;
    }

    /// A stored field: data can set it, and instantiation copies it.
    template <class V, class Owner>
    TypeBuilder& Field(const char* name, V Owner::* member) {
        info.fields.push_back({name, {}, FieldReader<V>{member}, FieldCopier<V>{member}});
        latest = &info.fields.back().attributes;
        return *this;
    }

    /// Stores the described fields of `member` as if they were the class's own.
    template <class V>
    TypeBuilder& FieldsOf(V T::* member) {
        const auto inner = [member](void* owner) { return &(static_cast<T*>(owner)->*member); };
        for (const FieldInfo& field : TypeOf<V>().fields) {
            info.fields.push_back({field.name, field.attributes,
                                   [inner, &field](void* owner, const Data& data, Reader& reader) {
                                       field.read(inner(owner), data, reader);
                                   },
                                   [inner, &field](void* to, void* from, Copier& copier) {
                                       field.copy(inner(to), inner(from), copier);
                                   }});
            latest = &info.fields.back().attributes;
        }
        return *this;
    }

    /// A method that bound events, delayed calls and animation events can call by name.
    template <class R, class Owner, class... Args>
    TypeBuilder& Method(const char* name, R (Owner::*method)(Args...)) {
        return AddMethod<R, Args...>(name, method);
    }
    template <class R, class Owner, class... Args>
    TypeBuilder& Method(const char* name, R (Owner::*method)(Args...) const) {
        return AddMethod<R, Args...>(name, method);
    }
    template <class R, class... Args>
    TypeBuilder& Method(const char* name, R (*function)(Args...)) {
        return AddMethod<R, Args...>(name, function);
    }

    /// Names the parameters of the method just added.
    TypeBuilder& Parameters(std::initializer_list<const char*> names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            info.methods.back().parameters.at(i).name = names.begin()[i];
        }
        return *this;
    }

    /// An event that data can subscribe to by name.
    template <class E, class Owner>
    TypeBuilder& Event(const char* name, E Owner::* event, Visibility visibility = Visibility::Public) {
        info.events.push_back({name, E::Arity, visibility,
                               [event](Object& object) -> EventBase& { return dynamic_cast<T&>(object).*event; }});
        return *this;
    }

    /// Attaches an attribute to the field or method just added; before any of those, to the class.
    template <std::derived_from<Attribute> A>
    TypeBuilder& With(A attribute) {
        latest->push_back(std::make_shared<const A>(std::move(attribute)));
        return *this;
    }

    /// Has a `C` added to any object that gets this component and has none.
    template <class C>
    TypeBuilder& Requires() {
        info.requiredComponents.push_back(&TypeOf<C>);
        return *this;
    }

private:
    template <class V>
    struct FieldReader {
        V T::* member;
        void operator()(void* owner, const Data& data, Reader& reader) const {
            ReadValue(static_cast<T*>(owner)->*member, data, reader);
        }
    };

    template <class V>
    struct FieldCopier {
        V T::* member;
        void operator()(void* to, void* from, Copier& copier) const {
            CopyValue(static_cast<T*>(to)->*member, static_cast<T*>(from)->*member, copier);
        }
    };

    template <class P>
    static ParameterInfo DescribeParameter() {
        ParameterInfo parameter{"", &typeid(ArgumentType<P>), &typeid(P)};
        if constexpr (std::same_as<ArgumentType<P>, Ref<Object>>) {
            parameter.declaredType = &typeid(typename ArgumentTraits<P>::Target);
        }
        if constexpr (Storable<P>) {
            parameter.read = [](const Data& data, Reader& reader) {
                P value{};
                ReadValue(value, data, reader);
                return ToArgument(value);
            };
        }
        return parameter;
    }

    template <class P>
    static P FromArgument(const std::any& argument) {
        if constexpr (std::same_as<ArgumentType<P>, Ref<Object>>) {
            return std::any_cast<const Ref<Object>&>(argument).As<typename ArgumentTraits<P>::Target>();
        } else {
            return std::any_cast<const P&>(argument);
        }
    }

    template <class R, class... Args, class Callee>
    TypeBuilder& AddMethod(const char* name, Callee callee) {
        auto invoke = [callee]([[maybe_unused]] Object* target, [[maybe_unused]] std::span<const std::any> arguments) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                if constexpr (std::is_member_function_pointer_v<Callee>) {
                    (void)(dynamic_cast<T&>(*target).*callee)(FromArgument<std::remove_cvref_t<Args>>(arguments[I])...);
                } else {
                    (void)callee(FromArgument<std::remove_cvref_t<Args>>(arguments[I])...);
                }
            }(std::index_sequence_for<Args...>{});
        };
        info.methods.push_back(
            {name, {DescribeParameter<std::remove_cvref_t<Args>>()...}, std::is_void_v<R>, {}, invoke});
        latest = &info.methods.back().attributes;
        return *this;
    }

    TypeInfo& info;
    Attributes* latest = &info.attributes;
};

namespace detail {

/// Runs `T`'s own `Describe`. If `T` only inherits one, the class that it comes from is `T`'s base.
template <class T, class Describer>
void RunDescribe(TypeBuilder<T>& builder, void (*describe)(TypeBuilder<Describer>&)) {
    if constexpr (std::same_as<T, Describer>) {
        describe(builder);
    } else {
        builder.template Base<Describer>();
    }
}

template <class T>
void BuildType(TypeInfo& info) {
    TypeBuilder<T> builder(info);
    if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
        builder.template Base<Component>();
        info.frameHooks = Component::OverriddenHooks<T>();
    } else if constexpr (std::derived_from<T, Asset> && !std::same_as<T, Asset>) {
        builder.template Base<Asset>();
    } else if constexpr (std::derived_from<T, Object> && !std::same_as<T, Object>) {
        builder.template Base<Object>();
    }
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    if constexpr (requires(T& value) { value.OnBeforeSerialize(); }) {
        info.beforeSave = [](void* instance) { static_cast<T*>(instance)->OnBeforeSerialize(); };
    }
    if constexpr (requires(T& value) { value.OnAfterDeserialize(); }) {
        info.afterLoad = [](void* instance) { static_cast<T*>(instance)->OnAfterDeserialize(); };
    }
    if constexpr (requires { &T::Describe; }) {
        RunDescribe(builder, &T::Describe);
    }
}

} // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static TypeInfo* info = nullptr;
    if (info == nullptr) [[unlikely]] {
        info = &Types::Declare(typeid(T));
        detail::BuildType<T>(*info);
    }
    return *info;
}

/// Makes classes known by name, so that data can use them. Each folder has one function that lists its own.
template <class... T>
void RegisterTypes() {
    (TypeOf<T>(), ...);
}

} // namespace engine
