/*
 * Keeps the tags as compile-time constants, singly and as one array.
 */
#pragma once

#include <array>
#include <string_view>

/// The tags that the framework looks for.

namespace TarnwickFPSRuntime::CoreModules::TNC {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Weapon = "Weapon";
// Here and in the next line the tag's text differs from the constant's name.
inline constexpr std::string_view Camera = "FPCamera";
inline constexpr std::string_view CameraLayer = "FPWeaponLayer";
inline constexpr std::string_view AI = "AI";
inline constexpr std::string_view Terrain = "Terrain";

// Nothing fills this from the constants, so a new tag has to be added here as well.
inline constexpr std::array AllTags{Player, Weapon, Camera, CameraLayer, AI, Terrain};

} // namespace TarnwickFPSRuntime::CoreModules::TNC
