/*
 * Spells a state as text: a value with a name of its own returns at once, a combination is put
 * together from its single flags, lowest bit first.
 */
#include "characters/controllers/ControllerState.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

std::string ToString(ControllerState state) {
    if (const std::string_view name = EnumName(state); !name.empty()) {
        return std::string(name);
    }
    std::string names;
    // A new flag above `Zooming` needs this limit raised.
    for (int bit = 1; bit <= static_cast<int>(ControllerState::Zooming); bit <<= 1) {
        if (const auto flag = static_cast<ControllerState>(bit); HasAny(state, flag)) {
            names.append(names.empty() ? "" : ", ").append(EnumName(flag));
        }
    }
    return names;
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
