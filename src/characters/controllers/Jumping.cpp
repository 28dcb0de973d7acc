/*
 * Turns an accepted jump into velocity and decides which presses count, from ground contact, a
 * jump counter and the time since the body left the ground. For a jump to be told from a fall,
 * NoteJump must come before NoteTakeOff.
 */
#include "characters/controllers/Jumping.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

void JumpRequest::ApplyTo(Vec3& movement) const {
    // With a force of 8.5 straight up, (3, -5, 0) becomes (3, 8.5, 0).
    movement = (saveVelocity ? Flattened(movement) : Vec3()) + direction * force;
}

void JumpRules::Describe(TypeBuilder<JumpRules>& type) {
    type.Field("jumpForce", &JumpRules::jumpForce)
        .Field("jumpIndulgenceTime", &JumpRules::jumpIndulgenceTime)
        .Field("jumpInAir", &JumpRules::jumpInAir)
        .Field("jumpCount", &JumpRules::jumpCount);
}

bool JumpRules::AcceptPress(bool grounded) {
    const bool allowed = jumpInAir ? storedJumpCount < jumpCount : grounded;
    const bool indulged = airFlag == AirFlag::Fall && jumpIndulgenceTime > 0.0f &&
                          Time::PreciseNow() - storedJumpIndulgenceTime <= jumpIndulgenceTime;
    if (!allowed && !indulged) {
        return false;
    }
    ++storedJumpCount;
    return true;
}

void JumpRules::NoteTakeOff() {
    // A jump already marked stays one, so only a fall opens the grace period.
    if (airFlag == AirFlag::None) {
        airFlag = AirFlag::Fall;
    }
    storedJumpIndulgenceTime = Time::PreciseNow();
}

void JumpRules::NoteLanding() {
    airFlag = AirFlag::None;
    storedJumpCount = 0;
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
