/*
 * Finds rows that share a control by comparing the bindings in InputBindingsStore, then marks or
 * swaps them. At creation it empties the store, counts the rows and waits until that many have
 * reported in before the first full check. After that, completed rebindings enter through
 * CheckRebindCollisions and destroyed rows through CheckSolvedCollisions. The `collisions` list
 * ties these together: it holds the highlighted pairs, and a row gets its default color back only
 * when no pair names it any more.
 */
#include "interface/rebinding/ControlButtonsCollisionsHandler.h"

#include "interface/rebinding/ControlButtonsSettingsProcessor.h"

#include <algorithm>

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

void IgnoreAction::Describe(TypeBuilder<IgnoreAction>& type) {
    type.Field("a", &IgnoreAction::a).Field("b", &IgnoreAction::b);
}

void ControlButtonsCollisionsHandler::Describe(TypeBuilder<ControlButtonsCollisionsHandler>& type) {
    using Self = ControlButtonsCollisionsHandler;
    type.Field("inputActions", &Self::inputActions)
        .Field("mapName", &Self::mapName)
        .Field("collisionSolving", &Self::collisionSolving)
        .Field("defaultColor", &Self::defaultColor)
        .Field("highlightColor", &Self::highlightColor)
        .Field("compareInteractions", &Self::compareInteractions)
        .Field("ignoreActions", &Self::ignoreActions)
        .Event("OnAllControlsLoaded", &Self::OnAllControlsLoaded);
}

void ControlButtonsCollisionsHandler::OnCreate() {
    Singleton::OnCreate();
    map = inputActions->FindMap(mapName);
    processorCount = static_cast<int>(FindComponents<ControlButtonsSettingsProcessor>().size());
    // Rows add themselves to the store as they start, so it is emptied before that; clearing it
    // later would drop them from the checks.
    InputBindingsStore::Clear();
    // Added before the routine starts, which may raise the event at once if there are no rows to
    // wait for.
    OnAllControlsLoaded.Add(this, &ControlButtonsCollisionsHandler::CheckCollisions);
    StartRoutine(WaitProcessorsLoading());
}

Routine ControlButtonsCollisionsHandler::WaitProcessorsLoading() {
    while (loadedProcessorCount < processorCount) {
        co_yield NextFrame{};
    }
    OnAllControlsLoaded.Raise();
}

void ControlButtonsCollisionsHandler::CheckCollisions() {
    if (collisionSolving != CollisionSolving::Highlight) {
        return;
    }
    for (const auto& field : InputBindingsStore::GetStore()) {
        // With A, B and C on one key, A is paired with B, B is skipped as already paired, and C is
        // paired with A.
        if (const Field other = FindCollision(*field); other && !IsInCollisions(*field)) {
            HighlightCollision(*field, other);
        }
    }
}

void ControlButtonsCollisionsHandler::CheckRebindCollisions(Rebinding& operation, const InputBinding& binding,
                                                            const std::string& oldKey) {
    const Field changed = InputBindingsStore::GetBindingFieldPair(binding);
    if (const Field other = FindCollision(changed)) {
        if (collisionSolving == CollisionSolving::Swap) {
            // If this row went from Q to E and the other holds E, the other gets Q. The previous
            // path is used when the other's device has no control with that label.
            Bind(other, oldKey, operation.PreviousPath());
        } else {
            HighlightCollision(changed, other);
        }
    }
    // Runs even when nothing collides now, since the rebinding may have solved an older pair.
    CheckSolvedCollisions();
}

void ControlButtonsCollisionsHandler::CheckSolvedCollisions() {
    std::vector<Field> released;
    // Emptying the list first lets IsInCollisions below see only the pairs that still collide.
    for (const auto& [first, second] : std::exchange(collisions, {})) {
        if (IsCollided(first, second)) {
            collisions.emplace_back(first, second);
        } else {
            released.insert(released.end(), {first, second});
        }
    }
    for (const Field& field : released) {
        if (!field || IsInCollisions(field)) {
            continue;
        }
        // A row freed from one pair may still share its control with a row it was never paired
        // with. With pairs A-B and A-C, moving A away frees all three; B then finds C, and they
        // stay highlighted as a new pair.
        if (const Field other = FindCollision(field)) {
            HighlightCollision(field, other);
        } else {
            RemoveHighlight(field);
        }
    }
}

ControlButtonsCollisionsHandler::Field ControlButtonsCollisionsHandler::FindCollision(Field changedBindingField) const {
    for (const auto& field : InputBindingsStore::GetStore()) {
        if (IsCollided(changedBindingField, *field)) {
            return *field;
        }
    }
    return nullptr;
}

bool ControlButtonsCollisionsHandler::IsCollided(Field bindingField1, Field bindingField2) const {
    // A null row collides with nothing, and neither does a row with itself, which a search of the
    // whole store will meet.
    if (!bindingField1 || !bindingField2 || bindingField1 == bindingField2) {
        return false;
    }
    const InputBinding& one = bindingField1->GetBinding();
    const InputBinding& other = bindingField2->GetBinding();
    return one.EffectivePath() == other.EffectivePath() &&
           std::ranges::none_of(ignoreActions,
                                [&](const IgnoreAction& pair) { return pair.Names(one.action, other.action); }) &&
           (!compareInteractions || InteractionsOf(one) == InteractionsOf(other));
}

std::string ControlButtonsCollisionsHandler::InteractionsOf(const InputBinding& binding) const {
    return inputActions->FindAction(fmt::format("{}/{}", mapName, binding.action))->Interactions();
}

bool ControlButtonsCollisionsHandler::IsInCollisions(Field bindingField) const {
    return std::ranges::any_of(
        collisions, [&](const Collision& pair) { return pair.first == bindingField || pair.second == bindingField; });
}

void ControlButtonsCollisionsHandler::HighlightCollision(Field changedBindingField, Field collisedBindingField) {
    Highlight(changedBindingField);
    Highlight(collisedBindingField);
    collisions.emplace_back(changedBindingField, collisedBindingField);
}

// A label may be gone before its row is, while a screen is being destroyed.
void ControlButtonsCollisionsHandler::Highlight(Field bindingField) const {
    if (const Ref<Text> label = bindingField->GetInputField()) {
        label->SetColor(highlightColor);
    }
}

void ControlButtonsCollisionsHandler::RemoveHighlight(Field bindingField) const {
    if (const Ref<Text> label = bindingField->GetInputField()) {
        label->SetColor(defaultColor);
    }
}

void ControlButtonsCollisionsHandler::Bind(Field bindingField, const std::string& key,
                                           const std::string& fallbackPath) {
    // A copy, because it still has to identify the row's entry in the store after the override has
    // changed the action's binding.
    const InputBinding old = bindingField->GetBinding();
    // Keeps the device and changes the control: from Keyboard/e and the key F comes Keyboard/F.
    const std::string path = fmt::format("{}/{}", old.EffectivePath().substr(0, old.EffectivePath().find('/')), key);
    InputAction& action = *map->FindAction(old.action);
    const int index = action.IndexOf(old);
    action.OverrideBinding(index, InputControl::Find(path) ? path : fallbackPath);
    InputBindingsStore::ReplaceBinding(old, action.Binding(index));
    bindingField->GetInputField()->SetText(key);
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
