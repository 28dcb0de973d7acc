#pragma once

#include "characters/controllers/ControlInterfaces.h"
#include "characters/controllers/Controller.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

/// Reads the movement axes once a frame, as far as the game allows: nothing on the first level, steering only with
/// permission and from the on-screen joystick if there is one, and full ahead while the bridge walks the player.
class PawnController : public Controller, public IControlInput {
public:
    /// x is to the right and y forward, each -1..1; not normalised.
    engine::Vec2 GetControlInput() const final { return inputVector; }

protected:
    void OnUpdate() override;
    virtual void ReadInput();
    bool HasInput() const { return !engine::IsZero(inputVector); }

private:
    engine::Vec2 inputVector;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
