#pragma once

#include "characters/controllers/ControllerState.h"
#include "core/collections/SerializableDictionary.h"

namespace TarnwickFPSRuntime::SystemModules::CameraSystems::Effects {

/// How the head bobs: a wave for each of two axes of position and of rotation, scaled by what the player is doing.
class HeadBobSettings final : public engine::Asset {
public:
    /// Factors on the size and on the pace of every wave.
    class Multiplier {
    public:
        /// No bob at all.
        static const Multiplier none;
        static void Describe(engine::TypeBuilder<Multiplier>& type);

        Multiplier() = default;
        Multiplier(float amplitude, float frequency) : amplitude(amplitude), frequency(frequency) {}

        float GetAmplitude() const { return amplitude; }
        void SetAmplitude(float value) { amplitude = value; }
        float GetFrequency() const { return frequency; }
        void SetFrequency(float value) { frequency = value; }

    private:
        float amplitude = 0.0f;
        float frequency = 0.0f;
    };
    using Multipliers = CoreModules::SerializableDictionary<ControllerSystems::ControllerState, Multiplier>;

    static void Describe(engine::TypeBuilder<HeadBobSettings>& type);
    /// One wave between -1 and 1 in every 2 units of time, repeating.
    static engine::Curve Wave();

    /// Looks up the exact state.
    bool TryGetMultiplier(ControllerSystems::ControllerState state, Multiplier& multiplier) const {
        return multipliers.TryGetValue(state, multiplier);
    }

    float GetSpeed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    bool PositionBobEnabled() const { return positionBobEnabled; }
    void PositionBobEnabled(bool value) { positionBobEnabled = value; }
    float GetPositionAmplitudeX() const { return xPositionAmplitude; }
    void SetPositionAmplitudeX(float value) { xPositionAmplitude = value; }
    float GetPositionAmplitudeY() const { return yPositionAmplitude; }
    void SetPositionAmplitudeY(float value) { yPositionAmplitude = value; }
    float GetPositionFrequencyX() const { return xPositionFrequency; }
    void SetPositionFrequencyX(float value) { xPositionFrequency = value; }
    float GetPositionFrequencyY() const { return yPositionFrequency; }
    void SetPositionFrequencyY(float value) { yPositionFrequency = value; }
    const engine::Curve& GetPositionCurveX() const { return xPositionCurve; }
    void SetPositionCurveX(engine::Curve value) { xPositionCurve = std::move(value); }
    const engine::Curve& GetPositionCurveY() const { return yPositionCurve; }
    void SetPositionCurveY(engine::Curve value) { yPositionCurve = std::move(value); }

    bool RotationBobEnabled() const { return rotationBobEnabled; }
    void RotationBobEnabled(bool value) { rotationBobEnabled = value; }
    float GetRotationAmplitudeX() const { return xRotationAmplitude; }
    void SetRotationAmplitudeX(float value) { xRotationAmplitude = value; }
    float GetRotationAmplitudeY() const { return yRotationAmplitude; }
    void SetRotationAmplitudeY(float value) { yRotationAmplitude = value; }
    float GetRotationFrequencyX() const { return xRotationFrequency; }
    void SetRotationFrequencyX(float value) { xRotationFrequency = value; }
    float GetRotationFrequencyY() const { return yRotationFrequency; }
    void SetRotationFrequencyY(float value) { yRotationFrequency = value; }
    const engine::Curve& GetRotationCurveX() const { return xRotationCurve; }
    void SetRotationCurveX(engine::Curve value) { xRotationCurve = std::move(value); }
    const engine::Curve& GetRotationCurveY() const { return yRotationCurve; }
    void SetRotationCurveY(engine::Curve value) { yRotationCurve = std::move(value); }

private:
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
