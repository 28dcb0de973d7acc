#pragma once

#include <string>
#include <string_view>

/// Turns names into labels. Texts are UTF-8, and letters those of any script.

namespace TarnwickFPSRuntime::CoreModules::StringExtensions {

/// Upper-cases the first character and each that follows a non-letter: "fire_weapon 2x" gives "Fire_Weapon 2X".
std::string ToTitle(std::string_view source);
std::string LettersOnly(std::string_view source);

} // namespace TarnwickFPSRuntime::CoreModules::StringExtensions
