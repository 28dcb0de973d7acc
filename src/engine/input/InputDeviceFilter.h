#pragma once

#include "engine/input/InputActionAsset.h"

namespace engine {

inline EnumNames NamesOf(InputDevice) {
    return "Keyboard Mouse Gamepad OnScreen";
}

/// While enabled, makes the actions of one map deaf to every device but one.
class InputDeviceFilter final : public Component {
public:
    static void Describe(TypeBuilder<InputDeviceFilter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Restrict(std::optional<InputDevice> only) const;

    Ref<InputActionAsset> actions;
    std::string map = "Player";
    InputDevice device = InputDevice::OnScreen;
};

} // namespace engine
