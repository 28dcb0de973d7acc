#pragma once

#include "core/routines/CoroutineObject.h"

namespace engine {
class SoundMixer;
}

namespace TarnwickFPSRuntime::SystemModules {

class CharacterHealth;

/// Something that follows a character's health from its start, until its object is deactivated or destroyed.
class HealthEffect : public engine::Object {
public:
    virtual void Initialization(CharacterHealth& characterHealth) = 0;
};

/// Heals a living character step by step, once it has been left alone for a while.
class RegenerationEffect final : public HealthEffect {
public:
    static void Describe(engine::TypeBuilder<RegenerationEffect>& type);

    void Initialization(CharacterHealth& owner) override;
    /// Ends at full health or at death. Each hit starts it afresh.
    engine::Routine RegenerationProcess();

private:
    void OnTakeDamage();

    int increasePoints = 1; ///< Health for each step.
    float rateTime = 1.0f;  ///< Seconds between steps.
    float delayTime = 0.0f; ///< Seconds from the last hit to the first step.

    engine::Ref<CharacterHealth> characterHealth;
    CoreModules::CoroutineObject<> regenerationProcessCoroutine;
    engine::WaitSeconds delay; ///< Both waits are fixed when the effect begins.
    engine::WaitSeconds rate;
};

/// The three figures of a regeneration, as a value.
class RegenerationSettings {
public:
    RegenerationSettings(float rate, int value, float delay) : rate(rate), value(value), delay(delay) {}

    float GetRate() const { return rate; }
    void SetRate(float seconds) { rate = seconds; }
    int GetValue() const { return value; }
    void SetValue(int points) { value = points; }
    float GetDelay() const { return delay; }
    void SetDelay(float seconds) { delay = seconds; }

private:
    float rate;
    int value;
    float delay;
};

/// Lowers a mixer's pitch as the health runs out.
class PitchMixerEffect final : public HealthEffect {
public:
    static void Describe(engine::TypeBuilder<PitchMixerEffect>& type);

    void Initialization(CharacterHealth& owner) override;

private:
    engine::Routine FollowHealth();

    engine::Ref<engine::SoundMixer> mixer;
    std::string parameter;
    float minPitch = 0.1f;
    float startPoint = 50.0f; ///< The health from which on the pitch is 1.

    engine::Ref<CharacterHealth> characterHealth;
    CoreModules::CoroutineObject<> coroutineObject;
};

} // namespace TarnwickFPSRuntime::SystemModules
