/*
 * Gives the input names as compile-time constants and sorts the same constants into one array of
 * axes and one of buttons. `InputReceiver::GetButtonDown` passes such a name unchanged to the
 * asset's `FindAction`, so a text that matches no action there reads as a button that is not
 * pressed.
 */
#pragma once

#include <array>
#include <string_view>

namespace TarnwickFPSRuntime::CoreModules {

/// The names of axes and buttons, for code that asks for input by name.
struct INC {
    static constexpr std::string_view CharVertical = "Character Vertical";
    static constexpr std::string_view CharHorizontal = "Character Horizontal";
    static constexpr std::string_view CamVertical = "Camera Vertical";
    static constexpr std::string_view CamHorizontal = "Camera Horizontal";
    static constexpr std::string_view MouseWheel = "Mouse ScrollWheel";
    static constexpr std::string_view Sprint = "Sprint";
    static constexpr std::string_view LightWalk = "Light Walk";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view Crouch = "Crouch";
    // The constant and its text differ here: code asks for `Attack`, but the lookup is for "Fire".
    static constexpr std::string_view Attack = "Fire";
    static constexpr std::string_view ChangeFireMode = "Change Fire Mode";
    static constexpr std::string_view Zoom = "Zoom";
    static constexpr std::string_view Reload = "Reload";
    static constexpr std::string_view Grab = "Grab";
    static constexpr std::string_view Drop = "Drop";
    static constexpr std::string_view LeftTilt = "Left Tilt";
    static constexpr std::string_view RightTilt = "Right Tilt";

    // Nothing ties the arrays to the constants above, so a new name must also be added by hand to
    // the array it belongs in.
    static constexpr std::array Axes{CharVertical, CharHorizontal, CamVertical, CamHorizontal, MouseWheel};
    static constexpr std::array Buttons{Crouch,         Sprint,    Attack, Reload, Zoom,     Grab,
                                        ChangeFireMode, LightWalk, Jump,   Drop,   LeftTilt, RightTilt};
};

} // namespace TarnwickFPSRuntime::CoreModules
