/*
 * Turns a press on the label into one wait for input, held in `operation`, which ends in either
 * OnRebind or OnCancel. Both get the label's old text, release the operation, write the label and
 * raise an event. The public events are also passed on to the bound ones set up in data, and a
 * completed rebinding goes on to the collisions handler above the row.
 */
#include "interface/rebinding/ControlButtonRebinder.h"

#include "interface/rebinding/KeyLabel.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

void ControlButtonRebinder::Describe(TypeBuilder<ControlButtonRebinder>& type) {
    using Self = ControlButtonRebinder;
    type.Field("inputField", &Self::inputField)
        .Field("cancelKeyPath", &Self::cancelKeyPath)
        .Field("onRebindWaitCallback", &Self::onRebindWaitCallback)
        .Field("onRebindCompleteCallback", &Self::onRebindCompleteCallback)
        .Field("onRebindCanceledCallback", &Self::onRebindCanceledCallback)
        .Event("OnRebindWaitCallback", &Self::OnRebindWaitCallback)
        .Event("OnRebindCompleteCallback", &Self::OnRebindCompleteCallback)
        .Event("OnRebindCanceledCallback", &Self::OnRebindCanceledCallback);
}

void ControlButtonRebinder::OnCreate() {
    collisionsDetector = GetComponentInParent<ControlButtonsCollisionsHandler>();
    OnRebindWaitCallback.Add(this, [this] { onRebindWaitCallback.Invoke(); });
    OnRebindCompleteCallback.Add(this, [this] { onRebindCompleteCallback.Invoke(); });
    if (collisionsDetector) {
        OnRebindCompleteCallback.Add(collisionsDetector.Get(), &ControlButtonsCollisionsHandler::CheckRebindCollisions);
    }
    OnRebindCanceledCallback.Add(this, [this] { onRebindCanceledCallback.Invoke(); });
    inputField->SetText(UpperCase(inputField->GetText()));
}

void ControlButtonRebinder::OnDisable() {
    // Ends a wait when the row is disabled, so that a key pressed later cannot rebind it unseen.
    if (operation) {
        operation->Cancel();
    }
}

void ControlButtonRebinder::OnPointerDown(const UiPointer& /*pointer*/) {
    if (operation || !action || bindingIndex < 0) {
        return;
    }
    // Taken before the dots replace it, and captured by value because both endings need it after
    // this method has returned.
    const std::string oldKey = inputField->GetText();
    inputField->SetText("...");
    operation = std::make_unique<Rebinding>(*action, bindingIndex, cancelKeyPath);
    operation->OnCompleted.Add(this, [this, oldKey] { OnRebind(oldKey); });
    operation->OnCanceled.Add(this, [this, oldKey] { OnCancel(oldKey); });
    OnRebindWaitCallback.Raise();
}

void ControlButtonRebinder::OnRebind(const std::string& oldKey) {
    // Keeps the operation alive until the end: `oldKey` lives in a callback that it owns, and the
    // listeners receive the operation itself. Emptying the member also lets the next press start a
    // new wait.
    const std::unique_ptr<Rebinding> finished = std::move(operation);
    const InputBinding binding = action->Binding(bindingIndex);
    inputField->SetText(KeyLabel(binding.EffectivePath()));
    // Must precede the event, because CheckRebindCollisions looks the row up by its new binding.
    InputBindingsStore::ReplaceBinding(inputField, binding);
    OnRebindCompleteCallback.Raise(*finished, binding, oldKey);
}

void ControlButtonRebinder::OnCancel(const std::string& oldKey) {
    const std::unique_ptr<Rebinding> finished = std::move(operation);
    if (inputField) {
        inputField->SetText(UpperCase(oldKey));
    }
    OnRebindCanceledCallback.Raise(oldKey);
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
