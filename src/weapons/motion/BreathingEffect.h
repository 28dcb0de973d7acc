#pragma once

#include "characters/cameras/PlayerCamera.h"
#include "engine/input/InputAction.h"
#include "weapons/motion/WeaponEffectSystem.h"

namespace TarnwickFPSRuntime::WeaponModules::EffectSystem {

/// Sways the view while the player zooms. Holding the breath stills it, and it comes back the stronger for a while.
class BreathingEffect final : public Effect {
public:
    static constexpr std::string_view MapFormat = "<map>/<action>";

    static void Describe(engine::TypeBuilder<BreathingEffect>& type);

    void Initialize(engine::Transform& weapon) override;
    void OnEnable() override;
    void OnAnimationUpdate() override;
    void OnDisable() override;
    void OnRemove() override { OnDisable(); }

private:
    /// Between -1 and 1, with a period of 2.
    static engine::Curve DefaultWave();

    void OnHold(const engine::InputContext& input);
    void Recover();
    void Sway();
    engine::Vec4 BaseBreath() const { return {xAmplitude, yAmplitude, xFrequency, yFrequency}; }

    /// Below the player camera's hinge. Every weapon turns the same one.
    static inline engine::RunLong<engine::Ref<engine::Transform>> Hinge;

    float speed = 10.0f;      ///< How fast the view follows the sway, per second.
    float xAmplitude = 0.05f; ///< Degrees.
    float yAmplitude = 0.1f;
    float xFrequency = 2.0f; ///< Curve time per second.
    float yFrequency = 4.0f;
    engine::Curve xCurve = DefaultWave();
    engine::Curve yCurve = DefaultWave();
    std::string inputPath{MapFormat}; ///< The action that holds the breath.
    float holdTime = 0.0f;            ///< The longest hold, in seconds.
    float amplitudeAmplifier = 0.0f;  ///< Added after a full hold, and in proportion after a shorter one.
    float frequencyAmplifier = 0.0f;
    float returnSpeed = 10.0f; ///< How fast the view comes to rest, per second.

    engine::Ref<SystemModules::CameraSystems::PlayerCamera> camera;
    engine::Ref<engine::InputAction> inputAction;
    bool keepHold = false;
    float modifier = 0.0f;  ///< The share of a full hold that is being recovered from.
    float pressTime = 0.0f; ///< When the hold began; 0 once it has been recovered from.
    float xRotationScroll = 0.0f;
    float yRotationScroll = 0.0f;
    engine::Vec4 breath; ///< The amplitudes and frequencies in use, laid out as in `BaseBreath`.
};

} // namespace TarnwickFPSRuntime::WeaponModules::EffectSystem
