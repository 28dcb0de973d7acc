#pragma once

#include "characters/controllers/ControllerState.h"
#include "core/collections/SerializableDictionary.h"

namespace TarnwickFPSRuntime::SystemModules::CameraSystems::Effects {

/// How the head bobs: a wave for each of two axes of position and of rotation, scaled by what the player is doing.
class HeadBobSettings final : public engine::Asset {
public:
    struct Multiplier {
        static void Describe(engine::TypeBuilder<Multiplier>& type);

        float amplitude = 0.0f;
        float frequency = 0.0f;
    };
    using Multipliers = CoreModules::SerializableDictionary<ControllerSystems::ControllerState, Multiplier>;

    static void Describe(engine::TypeBuilder<HeadBobSettings>& type);
    /// One wave between -1 and 1 in every 2 units of time, repeating.
    static engine::Curve Wave();

    float speed = 10.0f;     ///< How fast the hinge follows the bob, per second.
    Multipliers multipliers; ///< By exact state. A state that is not here has no bob.

    bool positionBobEnabled = false;
    float xPositionAmplitude = 0.05f; ///< Metres.
    float yPositionAmplitude = 0.1f;
    float xPositionFrequency = 2.0f; ///< Curve time per second.
    float yPositionFrequency = 4.0f;
    engine::Curve xPositionCurve = Wave(); ///< A curve that does not loop bobs only once.
    engine::Curve yPositionCurve = Wave();

    bool rotationBobEnabled = false;
    float xRotationAmplitude = 0.05f; ///< Degrees of pitch.
    float yRotationAmplitude = 0.1f;  ///< Degrees of yaw.
    float xRotationFrequency = 2.0f;
    float yRotationFrequency = 4.0f;
    engine::Curve xRotationCurve = Wave();
    engine::Curve yRotationCurve = Wave();
};

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems::Effects
