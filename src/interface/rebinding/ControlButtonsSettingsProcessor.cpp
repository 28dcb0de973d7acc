/*
 * Ties one binding of the input asset to a stored setting and to a label. Creation picks the
 * binding and hands it to the rebinder; the start loads the stored path, enters the row in
 * InputBindingsStore and reports it to the collisions handler; destruction takes it out again.
 * Loading and saving both work on the effective path, the one with any override applied.
 */
#include "interface/rebinding/ControlButtonsSettingsProcessor.h"

#include "core/input/InputReceiver.h"
#include "engine/input/Names.h"
#include "interface/rebinding/KeyLabel.h"

#include <algorithm>

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

void ControlButtonsSettingsProcessor::Describe(TypeBuilder<ControlButtonsSettingsProcessor>& type) {
    using Self = ControlButtonsSettingsProcessor;
    type.Base<SettingsProcessor>()
        .Field("mapName", &Self::mapName)
        .Field("actionName", &Self::actionName)
        .Field("devices", &Self::devices)
        .Field("isBindingComposite", &Self::isBindingComposite)
        .Field("axisName", &Self::axisName)
        .Field("inputField", &Self::inputField)
        .Field("rebinder", &Self::rebinder);
}

void ControlButtonsSettingsProcessor::OnCreate() {
    collisionsHandler = GetComponentInParent<ControlButtonsCollisionsHandler>();
    map = CoreModules::InputReceiver::Asset()->FindMap(mapName);
    action = map ? map->FindAction(actionName) : nullptr;
    FindSpecifiedBinding();
    if (HasBinding()) {
        SettingsProcessor::OnCreate();
    } else {
        Log::Error("{} finds no binding of {}/{} on its devices.", DebugName(), mapName, actionName);
    }
    // Done without a binding too: the index is then -1, and the rebinder ignores presses.
    rebinder->SetMap(map);
    rebinder->SetAction(action);
    rebinder->SetBindingIndex(bindingIndex);
}

void ControlButtonsSettingsProcessor::OnStart() {
    if (HasBinding()) {
        inputField->SetText(KeyLabel(Binding().EffectivePath()));
        // A bad stored value must not keep the row out of the collision checks.
        Guarded(*this, [this] { SettingsProcessor::OnStart(); });
        // Comes after loading, so that the store gets the binding with the loaded override.
        InputBindingsStore::Add(Binding(), inputField);
    }
    // Rows with no binding count as well, or the handler would wait for them forever. Counting
    // comes last, so that its check finds the row in the store.
    if (collisionsHandler) {
        collisionsHandler->SetLoadedProcessorCount(collisionsHandler->GetLoadedProcessorCount() + 1);
    }
}

void ControlButtonsSettingsProcessor::OnDestroy() {
    SettingsProcessor::OnDestroy();
    // Comes before the check, which searches the store and could still match other rows with this
    // one.
    InputBindingsStore::Remove(inputField);
    if (collisionsHandler) {
        collisionsHandler->CheckSolvedCollisions();
    }
}

SettingValue ControlButtonsSettingsProcessor::OnSave() {
    return Binding().EffectivePath();
}

void ControlButtonsSettingsProcessor::OnLoad(const SettingValue& value) {
    const auto& path = Exactly<std::string>(value);
    // The current path is accepted without a lookup, so it loads even if no such control is found.
    if (path != Binding().EffectivePath() && !InputControl::Find(path)) {
        Refuse(value);
        return;
    }
    inputField->SetText(KeyLabel(path));
    RebindIfChanged(path);
}

SettingValue ControlButtonsSettingsProcessor::GetDefaultValue() const {
    return Binding().EffectivePath();
}

void ControlButtonsSettingsProcessor::FindSpecifiedBinding() {
    const auto first = [this](auto isOnDevices) {
        for (const InputBinding& binding : action->Bindings()) {
            if (IsWantedPart(binding) && isOnDevices(binding)) {
                return binding.index;
            }
        }
        return -1;
    };
    bindingIndex = action ? first([this](const auto& binding) { return IsAttachedToSpecifiedDevices(binding); }) : -1;
    // A row for Keyboard whose binding was moved to Mouse/leftButton fails the first search; the
    // original path still names the keyboard, so this one finds it.
    if (action && bindingIndex < 0) {
        bindingIndex = first([this](const auto& binding) { return IsOnDevices(binding.path); });
    }
}

bool ControlButtonsSettingsProcessor::IsAttachedToSpecifiedDevices(const InputBinding& binding) const {
    return IsOnDevices(binding.EffectivePath());
}

bool ControlButtonsSettingsProcessor::IsOnDevices(std::string_view path) const {
    // Matches a piece anywhere in the path, letter case included; with no devices listed, nothing
    // matches and the row gets no binding.
    return std::ranges::any_of(devices, [&](const std::string& device) { return path.find(device) != path.npos; });
}

bool ControlButtonsSettingsProcessor::IsWantedPart(const InputBinding& binding) const {
    return !isBindingComposite || (binding.isPartOfComposite && SameInputName(binding.name, axisName));
}

void ControlButtonsSettingsProcessor::RebindIfChanged(const std::string& path) {
    // An equal path adds no override, so a binding that was never changed stays that way.
    if (path != Binding().EffectivePath()) {
        action->OverrideBinding(bindingIndex, path);
        InputBindingsStore::ReplaceBinding(inputField, Binding());
    }
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
