#pragma once

#include "ai/tree/TreeVariable.h"

#include <stdexcept>
#include <utility>

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// The asset that holds the variables which all trees share. Keys are bare, without a scope.
class GlobalVariablesStorage final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<GlobalVariablesStorage>& type) {
        type.Field("variables", &GlobalVariablesStorage::variables);
    }

    /// The first such asset, looked for until one is found.
    static engine::Ref<GlobalVariablesStorage> Current() {
        if (!*_Current) {
            const auto found = engine::Assets::LoadAll<GlobalVariablesStorage>();
            _Current = found.empty() ? nullptr : found.front();
        }
        return *_Current;
    }

    /// Adds or replaces. A missing variable is not stored.
    void AddVariable(std::string name, std::shared_ptr<TreeVariable> variable) {
        if (variable) {
            variables.Set(std::move(name), std::move(variable));
        }
    }
    /// Null unless there is a `T` of that name.
    template <class T = TreeVariable>
    T* GetVariable(std::string_view name) const {
        return FindVariable<T>(variables, name);
    }
    template <class T>
    bool TryGetVariable(std::string_view name, T*& variable) const {
        return (variable = GetVariable<T>(name)) != nullptr;
    }
    void RemoveVariable(std::string_view name) { variables.Remove(name); }

    /// `storage[key]` reads the variable, and throws `std::out_of_range` for a key that is missing or holds none;
    /// `storage[key] = variable` adds or replaces it.
    class Entry {
    public:
        Entry(GlobalVariablesStorage& storage, std::string_view key) : storage(storage), key(key) {}
        operator TreeVariable&() const { return std::as_const(storage)[key]; }
        Entry& operator=(std::shared_ptr<TreeVariable> variable) {
            storage.AddVariable(std::string(key), std::move(variable));
            return *this;
        }

    private:
        GlobalVariablesStorage& storage;
        std::string_view key;
    };
    Entry operator[](std::string_view key) { return {*this, key}; }
    /// Throws `std::out_of_range` for a key that is missing or holds none.
    TreeVariable& operator[](std::string_view key) const {
        if (const auto& variable = variables[key]) {
            return *variable;
        }
        throw std::out_of_range("The key holds no variable.");
    }
    VariablesContainer& Variables() { return variables; }

private:
    static inline engine::RunLong<engine::Ref<GlobalVariablesStorage>> _Current;

    VariablesContainer variables;
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
