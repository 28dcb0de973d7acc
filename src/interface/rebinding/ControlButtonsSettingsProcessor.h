#pragma once

#include "interface/rebinding/ControlButtonRebinder.h"
#include "interface/settings/SettingsComponent.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// One row of a controls screen: stores the path of one binding, and overrides the binding with it on loading. A row
/// that finds no binding logs that and does nothing.
class ControlButtonsSettingsProcessor final : public SettingsProcessor {
public:
    static void Describe(engine::TypeBuilder<ControlButtonsSettingsProcessor>& type);

    SettingValue OnSave() override;
    void OnLoad(const SettingValue& value) override;
    /// The path that the binding has now.
    SettingValue GetDefaultValue() const override;

    /// Takes the first binding that is on one of the row's devices, or else the first that was before it was rebound.
    void FindSpecifiedBinding();
    bool IsAttachedToSpecifiedDevices(const engine::InputBinding& binding) const;
    void RebindIfChanged(const std::string& path);

    const std::string& GetMapName() const { return mapName; }
    void SetMapName(std::string value) { mapName = std::move(value); }
    const std::string& GetActionName() const { return actionName; }
    void SetActionName(std::string value) { actionName = std::move(value); }
    const std::vector<std::string>& GetDevices() const { return devices; }
    void SetDevices(std::vector<std::string> value) { devices = std::move(value); }
    bool GetIsBindingComposite() const { return isBindingComposite; }
    void SetIsBindingComposite(bool value) { isBindingComposite = value; }
    const std::string& GetAxisName() const { return axisName; }
    void SetAxisName(std::string value) { axisName = std::move(value); }
    engine::Ref<engine::Text> GetInputField() const { return inputField; }
    void SetInputField(engine::Ref<engine::Text> value) { inputField = value; }
    engine::Ref<ControlButtonRebinder> GetRebinder() const { return rebinder; }
    void SetRebinder(engine::Ref<ControlButtonRebinder> value) { rebinder = value; }
    engine::Ref<engine::InputMap> GetMap() const { return map; }
    void SetMap(engine::Ref<engine::InputMap> value) { map = value; }
    engine::Ref<engine::InputAction> GetAction() const { return action; }
    void SetAction(engine::Ref<engine::InputAction> value) { action = value; }
    int GetBindingIndex() const { return bindingIndex; }
    void SetBindingIndex(int value) { bindingIndex = value; }
    engine::Ref<ControlButtonsCollisionsHandler> GetCollisionsHandler() const { return collisionsHandler; }
    void SetCollisionsHandler(engine::Ref<ControlButtonsCollisionsHandler> value) { collisionsHandler = value; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    bool HasBinding() const { return action && bindingIndex >= 0; }
    const engine::InputBinding& Binding() const { return action->Binding(bindingIndex); }
    bool IsOnDevices(std::string_view path) const;
    bool IsWantedPart(const engine::InputBinding& binding) const;

    std::string mapName = "Player";
    std::string actionName = "<Action>";
    std::vector<std::string> devices; ///< Pieces of a path, such as "Keyboard".
    bool isBindingComposite = false;  ///< The row is one part of a composite.
    std::string axisName;             ///< That part's name, such as "positive".
    engine::Ref<engine::Text> inputField;
    engine::Ref<ControlButtonRebinder> rebinder;

    engine::Ref<engine::InputMap> map;
    engine::Ref<engine::InputAction> action;
    int bindingIndex = -1;
    engine::Ref<ControlButtonsCollisionsHandler> collisionsHandler;
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
