#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

/// What the player is doing. A set of flags; in data, a name or a list of names. Dictionaries look up the exact
/// combination, so `Walking | Crouched` needs a key of its own.
enum class ControllerState {
    Disabled = 0,
    Idle = 1,
    Walking = 2, ///< Also at the crouched or the zoomed speed, but not at the speed for both.
    Running = 4,
    Sprinting = 8,
    Jumped = 16, ///< A jump has been requested and not yet applied.
    InAir = 32,
    Crouched = 64,
    Climbing = 128, ///< No controller sets it.
    Zooming = 256,
    All = -1
};
inline engine::EnumNames NamesOf(ControllerState) {
    return "Disabled Idle Walking Running=4 Sprinting=8 Jumped=16 InAir=32 Crouched=64 Climbing=128 Zooming=256 All=-1";
}

constexpr ControllerState operator|(ControllerState a, ControllerState b) {
    return static_cast<ControllerState>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ControllerState operator&(ControllerState a, ControllerState b) {
    return static_cast<ControllerState>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr ControllerState operator~(ControllerState state) {
    return static_cast<ControllerState>(~static_cast<int>(state));
}
/// Whether the two share a flag.
constexpr bool HasAny(ControllerState state, ControllerState flags) {
    return (state & flags) != ControllerState::Disabled;
}
/// `state` with `flags` set or cleared.
constexpr ControllerState WithFlag(ControllerState state, ControllerState flags, bool set) {
    return set ? state | flags : state & ~flags;
}

/// "Walking, Crouched"; "Disabled" for no flag.
std::string ToString(ControllerState state);

/// In which hook a body moves.
enum class UpdateMode { None, Frame, PhysicsStep };

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
