#pragma once

#include "engine/ui/PointerListeners.h"
#include "interface/rebinding/ControlButtonsCollisionsHandler.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// The label of a controls row. Pressed, it shows "..." and makes the next key or button the row's binding.
class ControlButtonRebinder final : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::TypeBuilder<ControlButtonRebinder>& type);

    engine::Event<> OnRebindWaitCallback;
    /// With the new binding and the label's old text.
    engine::Event<engine::Rebinding&, const engine::InputBinding&, const std::string&> OnRebindCompleteCallback;
    /// With the label's old text.
    engine::Event<const std::string&> OnRebindCanceledCallback;

    /// Does nothing while it is waiting already, or has no binding.
    void OnPointerDown(const engine::UiPointer& pointer) override;

    engine::Ref<engine::Text> GetInputField() const { return inputField; }
    void SetInputField(engine::Ref<engine::Text> value) { inputField = value; }
    const std::string& GetCancelControl() const { return cancelKeyPath; }
    void SetCancelControl(std::string value) { cancelKeyPath = std::move(value); }
    engine::Ref<engine::InputMap> GetMap() const { return map; }
    void SetMap(engine::Ref<engine::InputMap> value) { map = value; }
    engine::Ref<engine::InputAction> GetAction() const { return action; }
    void SetAction(engine::Ref<engine::InputAction> value) { action = value; }
    int GetBindingIndex() const { return bindingIndex; }
    void SetBindingIndex(int value) { bindingIndex = value; }
    engine::Ref<ControlButtonsCollisionsHandler> GetCollisionsDetector() const { return collisionsDetector; }
    void SetCollisionsDetector(engine::Ref<ControlButtonsCollisionsHandler> value) { collisionsDetector = value; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnRebind(const std::string& oldKey);
    void OnCancel(const std::string& oldKey);

    engine::Ref<engine::Text> inputField;
    std::string cancelKeyPath; ///< The control that ends the wait and changes nothing.
    engine::BoundEvent<> onRebindWaitCallback;
    engine::BoundEvent<> onRebindCompleteCallback;
    engine::BoundEvent<> onRebindCanceledCallback;

    // The row's processor sets these three.
    engine::Ref<engine::InputMap> map;
    engine::Ref<engine::InputAction> action;
    int bindingIndex = -1;

    engine::Ref<ControlButtonsCollisionsHandler> collisionsDetector;
    std::unique_ptr<engine::Rebinding> operation; ///< Only while waiting.
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
