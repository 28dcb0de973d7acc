#pragma once

#include "engine/Engine.h"

namespace engine {
struct InputContext;
}

namespace TarnwickFPSRuntime::WeaponModules {

/// The trigger of a player who aims by hand: every enabled shooting system fires while the attack action is held, and
/// stops when it is let go. The release takes effect after the frame's routines, so that a click shorter than a frame
/// still fires a shot. Enabling it also clears `PlayerBridge::FreezeCameraRot`, so that the mouse looks around. The
/// game's player has none, because its guns fire by themselves through the player bridge, which also decides when it
/// may look.
class AttackTrigger final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AttackTrigger>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void OnAttackAction(const engine::InputContext& input);

    bool held = false;
    bool released = false; ///< Let go in this frame; the fire stops at its end.
};

} // namespace TarnwickFPSRuntime::WeaponModules
