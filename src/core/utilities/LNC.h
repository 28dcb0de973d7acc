#pragma once

#include "engine/Engine.h"

#include <array>

/// The names of the layers that the framework expects in "Project/Layers".

namespace TarnwickFPSRuntime::CoreModules::LNC {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Weapon = "Weapon";
inline constexpr std::string_view AI = "AI";
inline constexpr std::string_view AIFriendly = "AI Friendly";
inline constexpr std::string_view AIEnemy = "AI Enemy";
inline constexpr std::string_view RemoteBody = "Remote Body";

inline constexpr std::array AllLayers{Player, Weapon, AI, AIFriendly, AIEnemy, RemoteBody};

/// Every layer but the player's; without a layer of that name, every layer but the last.
engine::LayerMask IgnorePlayer();
/// "AI Friendly: 24"
std::string LayerIndex(int index, std::string_view layer);
/// The `LayerIndex` of each of `AllLayers`, with the index at which it is expected.
const std::vector<std::string>& LayersWithIndex();

} // namespace TarnwickFPSRuntime::CoreModules::LNC
