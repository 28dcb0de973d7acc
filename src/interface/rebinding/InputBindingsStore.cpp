/*
 * Keeps the rows of a controls screen in one static list that the functions here share. Lookups
 * and replacements go through First, a linear scan in insertion order, so the earliest matching
 * row wins. Rows are owned by the list, and an entry found here lasts only until Remove or Clear
 * drops it.
 */
#include "interface/rebinding/InputBindingsStore.h"

#include <algorithm>

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

namespace {

template <class Test>
Ref<InputBindingField> First(Test test) {
    const InputBindingsStore::Fields& fields = InputBindingsStore::GetStore();
    const auto found = std::ranges::find_if(fields, [&](const auto& field) { return test(*field); });
    return found != fields.end() ? found->get() : nullptr;
}

} // namespace

void InputBindingsStore::Add(const InputBinding& binding, Ref<Text> inputField) {
    InputBindingFields->push_back(std::make_unique<InputBindingField>(binding, inputField));
}

// Drops each row with this label, where the lookups stop at the first; without a match the list
// stays as it is.
void InputBindingsStore::Remove(Ref<Text> inputField) {
    std::erase_if(*InputBindingFields, [&](const auto& field) { return field->GetInputField() == inputField; });
}

Ref<InputBindingField> InputBindingsStore::GetBindingFieldPair(const InputBinding& binding) {
    return First([&](const InputBindingField& field) { return field.GetBinding() == binding; });
}

Ref<Text> InputBindingsStore::GetInputField(Ref<InputBindingField> binding) {
    // Compares addresses, so another entry with an equal binding does not match, and null finds
    // nothing.
    const Ref<InputBindingField> found = First([&](const InputBindingField& field) { return binding == &field; });
    return found ? found->GetInputField() : nullptr;
}

void InputBindingsStore::ReplaceBinding(Ref<Text> inputField, const InputBinding& newBinding) {
    if (const auto found = First([&](const InputBindingField& field) { return field.GetInputField() == inputField; })) {
        found->SetBinding(newBinding);
    }
}

void InputBindingsStore::ReplaceBinding(const InputBinding& oldBinding, const InputBinding& newBinding) {
    // If two rows hold the old binding, only the earlier one changes.
    if (const Ref<InputBindingField> found = GetBindingFieldPair(oldBinding)) {
        found->SetBinding(newBinding);
    }
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
