/*
 * Registers the action asset and the filter in one call.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/InputDeviceFilter.h"

namespace engine {

void RegisterInputTypes() {
    RegisterTypes<InputActionAsset, InputDeviceFilter>();
}

} // namespace engine
