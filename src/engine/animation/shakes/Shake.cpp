/*
 * Computes how far a shake displaces a camera at a given time, for three kinds of motion held in
 * one variant. A factory method makes the shake, Start gives it the camera's pose, and Advance
 * asks the held kind for its displacement and weakens it by the distance to the source, if there
 * is one. A kind returns nothing once its motion is over, which marks the shake as finished and
 * leaves a displacement of zero.
 */
#include "engine/animation/shakes/Shake.h"

namespace engine {
namespace {

Displacement RandomDirection() {
    return {Random().OnUnitSphere(), Random().OnUnitSphere()};
}

/// Three unrelated noises in -1..1.
Vec3 SignedNoise(float x, float firstRow) {
    const auto row = [&](float offset) { return 2.0f * PerlinNoise(x, firstRow + offset) - 1.0f; };
    return {row(0.3f), row(7.6f), row(15.4f)};
}

} // namespace

Shake Shake::Bounce(const BounceShakeSettings& settings, std::optional<Vec3> source) {
    return {Bouncing{.settings = settings, .direction = RandomDirection()}, source};
}

Shake Shake::Kick(const KickShakeSettings& settings, const Displacement& direction) {
    return {Kicking{settings, direction}, std::nullopt};
}

Shake Shake::KickFrom(const KickShakeSettings& settings, Vec3 source, bool attenuate) {
    // The direction stays empty until Start, which learns where the camera stands. Without
    // attenuation the source decides the direction but not the strength.
    return {Kicking{settings, {}, source}, attenuate ? std::optional(source) : std::nullopt};
}

Shake Shake::Noise(const NoiseShakeSettings& settings, float amplitude, std::optional<Vec3> source) {
    constexpr float SeedRange = 100.0f;
    // Adding 1 shifts the circle to 0..2, so both parts of the seed lie in 0..200.
    return {Rumbling{settings, amplitude, (Random().InsideUnitCircle() + 1.0f) * SeedRange}, source};
}

void Shake::Start(Vec3 cameraPosition, Quat cameraRotation) {
    auto* kick = std::get_if<Kicking>(&motion);
    if (kick != nullptr && kick->origin) {
        // Turned into the camera's own axes, so that the kick is relative to where it looks.
        const Vec3 offset = Inverse(cameraRotation) * (cameraPosition - *kick->origin);
        const Vec3 away = IsZero(offset) ? Axis::Back : Normalized(offset);
        // The camera tips over in the direction of the shove, as a head does.
        kick->direction = {away, Cross(Axis::Up, away)};
    }
}

void Shake::Advance(float deltaTime, Vec3 cameraPosition) {
    time += deltaTime;
    const auto attenuated = [&](auto& kind) {
        const std::optional<Displacement> full = kind.At(time);
        finished = !full;
        const float strength = source ? kind.settings.attenuation.StrengthAt(Distance(*source, cameraPosition)) : 1.0f;
        return full.value_or(Displacement{}) * strength;
    };
    current = std::visit(attenuated, motion);
}

std::optional<Displacement> Shake::Bouncing::At(float time) {
    const float swings = time * settings.frequency;
    // The test of the bounces also keeps the division by them below from meeting zero.
    if (settings.frequency <= 0.0f || settings.bounces <= 0 || swings >= static_cast<float>(settings.bounces + 1)) {
        return std::nullopt;
    }
    // Each swing ends on the far side and less far out; the last ends at rest.
    while (swing < FloorToInt(swings)) {
        // A long frame can pass several swings; they are still worked through in turn, as each
        // direction builds on the last.
        ++swing;
        const Displacement turned = direction * -1.0f + RandomDirection() * (2.0f * settings.randomness);
        direction = {Normalized(turned.position), Normalized(turned.eulerAngles)};
        // With 4 bounces, swings 1 to 4 reach 0.5625, 0.25, 0.0625 and 0 of the strength.
        const float left = 1.0f - static_cast<float>(swing) / static_cast<float>(settings.bounces);
        from = std::exchange(to, direction * settings.strength * (left * left));
    }
    const float share = SmoothStep(0.0f, 1.0f, swings - static_cast<float>(swing));
    return from * (1.0f - share) + to * share;
}

std::optional<Displacement> Shake::Kicking::At(float time) const {
    const float end = settings.attackTime + settings.releaseTime;
    if (time >= end) {
        return std::nullopt;
    }
    // Rises from 0 to 1 in the attack and falls back in the release: with 0.1 s and 0.4 s, a time
    // of 0.3 s gives 0.5. An attack of 0 goes straight to the release and is not divided by.
    const float out =
        time < settings.attackTime ? time / settings.attackTime : InverseLerp(end, settings.attackTime, time);
    return direction * settings.strength * SmoothStep(0.0f, 1.0f, out);
}

std::optional<Displacement> Shake::Rumbling::At(float time) const {
    if (time >= settings.envelope.Duration()) {
        return std::nullopt;
    }
    constexpr float RowsApart = 31.0f;
    Displacement noise;
    for (const NoiseMode& mode : settings.noiseModes) {
        const float x = seed.x + time * mode.frequency;
        // The row offsets in SignedNoise end at 15.4, so 31 rows between them keep position and
        // rotation on separate noise.
        noise += Displacement{SignedNoise(x, seed.y), SignedNoise(x, seed.y + RowsApart)} * mode.amplitude;
    }
    return noise * settings.strength * (amplitude * settings.envelope.StrengthAt(time));
}

} // namespace engine
