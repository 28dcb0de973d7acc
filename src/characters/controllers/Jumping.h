#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

/// Why a body is in the air.
enum class AirFlag { None, Jumped, Fall };

/// A jump that waits for the next movement step.
struct JumpRequest {
    float force = 0.0f; ///< Metres per second.
    engine::Vec3 direction;
    bool saveVelocity = true; ///< Keeps the horizontal movement.

    /// Replaces the vertical speed, and adds to the horizontal one, or without `saveVelocity` replaces that too.
    void ApplyTo(engine::Vec3& movement) const;
};

/// When a press of the jump button counts.
class JumpRules {
public:
    static void Describe(engine::TypeBuilder<JumpRules>& type);

    float jumpForce = 8.5f;          ///< Metres per second.
    float jumpIndulgenceTime = 0.5f; ///< Seconds after falling off an edge in which a jump still counts; 0 for none.
    bool jumpInAir = false;          ///< Counts jumps in place of asking for ground.
    int jumpCount = 2;               ///< Between two landings.

    /// Whether a press is accepted now. An accepted one is counted.
    bool AcceptPress(bool grounded);
    void NoteJump() { airFlag = AirFlag::Jumped; }
    void NoteTakeOff();
    void NoteLanding();
    AirFlag GetAirFlag() const { return airFlag; }

private:
    AirFlag airFlag = AirFlag::None;
    int storedJumpCount = 0;
    double storedJumpIndulgenceTime = 0.0; ///< When the body last left the ground.
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
