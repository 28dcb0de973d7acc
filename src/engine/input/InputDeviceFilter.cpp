#include "engine/input/InputDeviceFilter.h"

namespace engine {

void InputDeviceFilter::Describe(TypeBuilder<InputDeviceFilter>& type) {
    type.Field("actions", &InputDeviceFilter::actions)
        .Field("map", &InputDeviceFilter::map)
        .Field("device", &InputDeviceFilter::device);
}

void InputDeviceFilter::OnEnable() {
    Restrict(device);
}

void InputDeviceFilter::OnDisable() {
    Restrict(std::nullopt);
}

void InputDeviceFilter::Restrict(std::optional<InputDevice> only) const {
    for (InputAction& action : actions->FindMap(map)->Actions()) {
        action.onlyDevice = only;
    }
}

} // namespace engine
