#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// How a weapon answers a shoot request. Also a set of flags; in data, a name or a list of names.
enum class FireMode {
    Mute = 0,   ///< Fires nothing.
    Single = 1, ///< One shot for each request.
    Queue = 2,  ///< One burst for each request.
    Free = 4,   ///< Keeps firing while the request stands.
    All = -1
};
inline engine::EnumNames NamesOf(FireMode) {
    return "Mute Single Queue Free=4 All=-1";
}

constexpr FireMode operator|(FireMode a, FireMode b) {
    return static_cast<FireMode>(static_cast<int>(a) | static_cast<int>(b));
}
/// Whether the two share a flag. `Mute` shares none.
constexpr bool HasAny(FireMode modes, FireMode flags) {
    return (static_cast<int>(modes) & static_cast<int>(flags)) != 0;
}

} // namespace TarnwickFPSRuntime::WeaponModules
