#pragma once

#include "characters/cameras/EntityCamera.h"

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

/// Reads the look axes once a frame.
class PawnCamera : public EntityCamera, public IControlInput {
public:
    static void Describe(engine::TypeBuilder<PawnCamera>& type);

    /// This frame's look rate in degrees per second: x to the right, y up.
    engine::Vec2 GetControlInput() const final { return inputVector; }

    void InvertRotation(bool x, bool y) { invertRotation = {x ? -1.0f : 1.0f, y ? -1.0f : 1.0f}; }
    bool IsHorizontalRotationInverted() const { return invertRotation.x < 0.0f; }
    bool IsVerticalRotationInverted() const { return invertRotation.y < 0.0f; }
    engine::Vec2 GetSensitivity() const { return sensitivity; }
    void SetSensitivity(engine::Vec2 value) { sensitivity = value; }

protected:
    void OnUpdate() override;
    virtual void ReadInput();
    virtual engine::Vec2 CalculateSensitivity() const { return sensitivity; }

private:
    engine::Vec2 sensitivity{175.0f}; ///< Degrees per second at full axis value.
    engine::Vec2 invertRotation;      ///< A sign for each axis. At its default of 0 an axis is dead.

    engine::Vec2 inputVector;
};

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
