#pragma once

#include "core/input/InputReceiver.h"
#include "game_events/PlayerBridge.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// The horizontal and vertical look axes as a sway sees them: zero while the bridge freezes the camera.
inline engine::Vec2 ReadLookInput() {
    using CoreModules::InputReceiver;
    const auto read = [](InputReceiver::Action action) {
        return action && !*Gravelhorn::Scripts::PlayerBridge::FreezeCameraRot ? action->ReadValue() : 0.0f;
    };
    return {read(InputReceiver::CameraHorizontalAction()), read(InputReceiver::CameraVerticalAction())};
}

} // namespace TarnwickFPSRuntime::WeaponModules
