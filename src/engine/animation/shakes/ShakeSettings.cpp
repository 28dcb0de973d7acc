/*
 * Registers the fields of the shake settings by name and computes two strengths, one from distance
 * and one from time. Each is first a linear share of the fade and is then raised to the power of
 * its falloff, so the same exponents shape both. Nothing is kept between calls: equal settings and
 * input give equal strength.
 */
#include "engine/animation/shakes/ShakeSettings.h"

namespace engine {
namespace {

float Raised(float strength, Falloff falloff) {
    // The enum's numbers are the exponents themselves, Linear 1 to Quartic 4, so renumbering them
    // would change the curves.
    return std::pow(strength, static_cast<float>(falloff));
}

float SecondsAt(float ratePerSecond) {
    // A rate of 0 or less takes no time at all, which also avoids a division by zero.
    return ratePerSecond > 0.0f ? 1.0f / ratePerSecond : 0.0f;
}

} // namespace

void Displacement::Describe(TypeBuilder<Displacement>& type) {
    type.Field("position", &Displacement::position).Field("eulerAngles", &Displacement::eulerAngles);
}

void ShakeAttenuation::Describe(TypeBuilder<ShakeAttenuation>& type) {
    type.Field("fullDistance", &ShakeAttenuation::fullDistance)
        .Field("fadeDistance", &ShakeAttenuation::fadeDistance)
        .Field("falloff", &ShakeAttenuation::falloff);
}

float ShakeAttenuation::StrengthAt(float distance) const {
    if (distance <= fullDistance) {
        return 1.0f;
    }
    // With the defaults, at 35 m: halfway between 60 and 10 gives 0.5, squared 0.25.
    return Raised(InverseLerp(fullDistance + fadeDistance, fullDistance, distance), falloff);
}

void ShakeEnvelope::Describe(TypeBuilder<ShakeEnvelope>& type) {
    type.Field("attack", &ShakeEnvelope::attack)
        .Field("sustain", &ShakeEnvelope::sustain)
        .Field("decay", &ShakeEnvelope::decay)
        .Field("degree", &ShakeEnvelope::degree);
}

float ShakeEnvelope::Duration() const {
    // The defaults last 0.1 + 0 + 1 = 1.1 seconds.
    return SecondsAt(attack) + sustain + SecondsAt(decay);
}

float ShakeEnvelope::StrengthAt(float time) const {
    const float risen = SecondsAt(attack);
    const float falling = risen + sustain;
    if (time < falling) {
        // With no attack `risen` is 0, so from time 0 on the division is never reached. With the
        // defaults, 0.05 s gives 0.5 cubed, 0.125.
        return time < risen ? Raised(time / risen, degree) : 1.0f;
    }
    return Raised(InverseLerp(Duration(), falling, time), degree);
}

void BounceShakeSettings::Describe(TypeBuilder<BounceShakeSettings>& type) {
    type.Field("strength", &BounceShakeSettings::strength)
        .Field("frequency", &BounceShakeSettings::frequency)
        .Field("bounces", &BounceShakeSettings::bounces)
        .Field("randomness", &BounceShakeSettings::randomness)
        .Field("attenuation", &BounceShakeSettings::attenuation);
}

void KickShakeSettings::Describe(TypeBuilder<KickShakeSettings>& type) {
    type.Field("strength", &KickShakeSettings::strength)
        .Field("attackTime", &KickShakeSettings::attackTime)
        .Field("releaseTime", &KickShakeSettings::releaseTime)
        .Field("attenuation", &KickShakeSettings::attenuation);
}

void NoiseMode::Describe(TypeBuilder<NoiseMode>& type) {
    type.Field("frequency", &NoiseMode::frequency).Field("amplitude", &NoiseMode::amplitude);
}

void NoiseShakeSettings::Describe(TypeBuilder<NoiseShakeSettings>& type) {
    type.Field("strength", &NoiseShakeSettings::strength)
        .Field("noiseModes", &NoiseShakeSettings::noiseModes)
        .Field("envelope", &NoiseShakeSettings::envelope)
        .Field("attenuation", &NoiseShakeSettings::attenuation);
}

} // namespace engine
