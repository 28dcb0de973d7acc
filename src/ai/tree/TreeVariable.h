#pragma once

#include "core/attributes/ViewAttributes.h"
#include "core/collections/SerializableDictionary.h"

#include <any>

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// A typed value that a tree's nodes read and write. In data: `{ "$type": "FloatVariable", "value": 2 }`.
class TreeVariable : public engine::Object {
public:
    virtual std::any GetValueObject() const = 0;
    /// Throws `std::bad_any_cast`, with the value unchanged, unless it is exactly of the variable's type. An empty
    /// `object` empties a variable whose type can be null.
    virtual void SetValueObject(const std::any& object) = 0;
    virtual const std::type_info& GetVariableType() const = 0;
};

template <class T>
class TypedVariable : public TreeVariable {
public:
    static void Describe(engine::TypeBuilder<TypedVariable>& type) {
        type.template Base<TreeVariable>().Field("value", &TypedVariable::value);
    }

    TypedVariable(T initial = {}) : value(std::move(initial)) {}

    operator const T&() const { return value; }
    const T& GetValue() const { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }

    std::any GetValueObject() const override { return value; }
    void SetValueObject(const std::any& object) override {
        // A type that can be nothing accepts nothing.
        const bool cleared = !object.has_value() && std::is_assignable_v<T&, std::nullptr_t>;
        value = cleared ? T{} : std::any_cast<const T&>(object);
    }
    const std::type_info& GetVariableType() const override { return typeid(T); }

private:
    T value;
};

/// A list that everyone who takes it from a variable shares. It may be none.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

struct BoolVariable final : TypedVariable<bool> {
    using TypedVariable::TypedVariable;
};
struct IntVariable final : TypedVariable<int> {
    using TypedVariable::TypedVariable;
};
struct FloatVariable final : TypedVariable<float> {
    using TypedVariable::TypedVariable;
};
struct StringVariable final : TypedVariable<std::string> {
    using TypedVariable::TypedVariable;
};
struct Vector2Variable final : TypedVariable<engine::Vec2> {
    using TypedVariable::TypedVariable;
};
struct Vector3Variable final : TypedVariable<engine::Vec3> {
    using TypedVariable::TypedVariable;
};
/// Starts as all zeros, which a transform takes as no rotation.
struct QuaternionVariable final : TypedVariable<engine::Quat> {
    QuaternionVariable(engine::Quat initial = {0.0f, 0.0f, 0.0f, 0.0f}) : TypedVariable(initial) {}
};
struct TransformVariable final : TypedVariable<engine::Ref<engine::Transform>> {
    using TypedVariable::TypedVariable;
};
struct GameObjectVariable final : TypedVariable<engine::Ref<engine::SceneObject>> {
    using TypedVariable::TypedVariable;
};
struct TransformListVariable final : TypedVariable<SharedList<engine::Ref<engine::Transform>>> {
    using TypedVariable::TypedVariable;
};
struct GameObjectListVariable final : TypedVariable<SharedList<engine::Ref<engine::SceneObject>>> {
    using TypedVariable::TypedVariable;
};
struct Vector3ListVariable final : TypedVariable<SharedList<engine::Vec3>> {
    using TypedVariable::TypedVariable;
};

/// Variables by their bare keys.
using VariablesContainer = CoreModules::SerializableDictionary<std::string, std::shared_ptr<TreeVariable>>;

/// The key's variable if it is a `T`, or null.
template <class T = TreeVariable>
T* FindVariable(const VariablesContainer& variables, std::string_view key) {
    const std::shared_ptr<TreeVariable>* entry = variables.Find(key);
    return entry != nullptr ? dynamic_cast<T*>(entry->get()) : nullptr;
}

/// Tells tools which variables a node's field may name: those of `Types`, or those that fit the elements of the list
/// named by the field `Variable`.
struct TreeVariableAttribute final : CoreModules::ViewAttribute {
    explicit TreeVariableAttribute(std::vector<const std::type_info*> types = {}) : Types(std::move(types)) {}

    std::vector<const std::type_info*> Types;
    std::string Variable;
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree

/// Each copy of a tree gets lists of its own.
template <class T>
struct engine::Codec<std::shared_ptr<std::vector<T>>> {
    using List = std::shared_ptr<std::vector<T>>;

    static void Read(List& list, const Data& data, Reader& reader) {
        list = data.IsNull() ? nullptr : std::make_shared<std::vector<T>>();
        if (list) {
            ReadValue(*list, data, reader);
        }
    }
    static void Copy(List& to, List& from, Copier&) { to = from ? std::make_shared<std::vector<T>>(*from) : nullptr; }
};
