#include "weapons/shooting/AttackTrigger.h"

#include "core/input/InputReceiver.h"
#include "game_events/PlayerBridge.h"

using namespace engine;
using namespace Gravelhorn::Scripts;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::WeaponModules {

void AttackTrigger::Describe(TypeBuilder<AttackTrigger>&) {}

void AttackTrigger::OnEnable() {
    // A player who aims by hand also looks by hand, and no game is there to lift the freeze that looking starts with.
    PlayerBridge::FreezeCameraRot = false;
    if (const InputReceiver::Action action = InputReceiver::AttackAction()) {
        action->AddPressAndRelease(this, &AttackTrigger::OnAttackAction);
    }
}

void AttackTrigger::OnDisable() {
    if (const InputReceiver::Action action = InputReceiver::AttackAction()) {
        action->RemovePressAndRelease(this, &AttackTrigger::OnAttackAction);
    }
    // A trigger let go while disabled would otherwise leave the guns firing.
    if (held || released) {
        held = released = false;
        PlayerBridge::StopFire();
    }
}

void AttackTrigger::OnLateUpdate() {
    if (released) {
        released = false;
        PlayerBridge::StopFire();
    }
}

void AttackTrigger::OnAttackAction(const InputContext& input) {
    held = input.phase == InputPhase::Performed;
    if (held) {
        released = false;
        PlayerBridge::StartFire();
    } else {
        released = true;
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
