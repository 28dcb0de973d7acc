#pragma once

#include "engine/input/InputBinding.h"
#include "engine/ui/Text.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// One row of a controls screen: a copy of its binding, and its label. Entries compare by identity.
class InputBindingField final : public engine::Object {
public:
    InputBindingField(engine::InputBinding binding, engine::Ref<engine::Text> inputField)
        : binding(std::move(binding)), inputField(inputField) {}

    const engine::InputBinding& GetBinding() const { return binding; }
    void SetBinding(engine::InputBinding value) { binding = std::move(value); }
    engine::Ref<engine::Text> GetInputField() const { return inputField; }
    void SetInputField(engine::Ref<engine::Text> value) { inputField = value; }

private:
    engine::InputBinding binding;
    engine::Ref<engine::Text> inputField;
};

/// The live rows of the controls screen, in the order in which they started.
class InputBindingsStore {
public:
    using Fields = std::vector<std::unique_ptr<InputBindingField>>;

    static const Fields& GetStore() { return *InputBindingFields; }
    static void Add(const engine::InputBinding& binding, engine::Ref<engine::Text> inputField);
    static void Remove(engine::Ref<engine::Text> inputField);
    static void Clear() { InputBindingFields->clear(); }

    /// The first entry with an equal binding, if any.
    static engine::Ref<InputBindingField> GetBindingFieldPair(const engine::InputBinding& binding);
    /// That entry's label, if it is in the store.
    static engine::Ref<engine::Text> GetInputField(engine::Ref<InputBindingField> binding);

    // Each gives the first entry that matches, if any, the new binding.
    static void ReplaceBinding(engine::Ref<engine::Text> inputField, const engine::InputBinding& newBinding);
    static void ReplaceBinding(const engine::InputBinding& oldBinding, const engine::InputBinding& newBinding);

private:
    static inline engine::RunLong<Fields> InputBindingFields;
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
