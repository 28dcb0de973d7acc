/*
 * On enabling, writes its device into `onlyDevice` of every action in the named map; on disabling,
 * clears that field whatever it held before.
 */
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
    const Ref<InputMap> found = actions->FindMap(map);
    if (!found) {
        // Only a restriction reports a missing map, so the error comes on enabling and isn't
        // repeated on disabling.
        if (only) {
            Log::Error("{}: {} has no map \"{}\"", DebugName(), actions->Path(), map);
        }
        return;
    }
    for (InputAction& action : found->Actions()) {
        action.onlyDevice = only;
    }
}

} // namespace engine
