#pragma once

#include "engine/Engine.h"

#include <vector>

namespace engine {

/// An offset of a camera in its own axes.
struct Displacement {
    static void Describe(TypeBuilder<Displacement>& type);

    Vec3 position;
    Vec3 eulerAngles; ///< Degrees.

    Displacement operator+(const Displacement& o) const { return {position + o.position, eulerAngles + o.eulerAngles}; }
    Displacement& operator+=(const Displacement& o) { return *this = *this + o; }
    Displacement operator*(float factor) const { return {position * factor, eulerAngles * factor}; }
    /// Axis by axis.
    Displacement operator*(const Displacement& o) const { return {position * o.position, eulerAngles * o.eulerAngles}; }
};

/// The power to which a fading strength is raised: the higher, the sooner it is nearly gone.
enum class Falloff { Linear = 1, Quadratic, Cubic, Quartic };
inline EnumNames NamesOf(Falloff) {
    return "Linear=1 Quadratic Cubic Quartic";
}

/// How a shake with a source weakens with distance from it.
struct ShakeAttenuation {
    static void Describe(TypeBuilder<ShakeAttenuation>& type);

    float fullDistance = 10.0f; ///< Metres within which it has full strength.
    float fadeDistance = 50.0f; ///< Further metres over which it fades to nothing.
    Falloff falloff = Falloff::Quadratic;

    float StrengthAt(float distance) const;
};

/// A strength that rises to 1, stays and falls to 0.
struct ShakeEnvelope {
    static void Describe(TypeBuilder<ShakeEnvelope>& type);

    float attack = 10.0f; ///< Rise per second; 0 rises at once.
    float sustain = 0.0f; ///< Seconds.
    float decay = 1.0f;   ///< Fall per second; 0 falls at once.
    Falloff degree = Falloff::Cubic;

    float Duration() const;
    float StrengthAt(float time) const;
};

/// A quick rattle that swings to and fro and dies away: a gunshot.
struct BounceShakeSettings {
    static void Describe(TypeBuilder<BounceShakeSettings>& type);

    Displacement strength{Vec3(0.0f), Vec3(0.3f, 0.3f, 0.15f)}; ///< The most that each axis swings.
    float frequency = 25.0f;                                    ///< Swings per second.
    int bounces = 5;
    float randomness = 0.5f; ///< 0 swings along one line, 1 anywhere.
    ShakeAttenuation attenuation;
};

/// One shove and a slower return: a blow.
struct KickShakeSettings {
    static void Describe(TypeBuilder<KickShakeSettings>& type);

    Displacement strength{Vec3(0.05f), Vec3(2.0f)}; ///< Multiplies the kick's direction, axis by axis.
    float attackTime = 0.05f;                       ///< Seconds.
    float releaseTime = 0.2f;
    ShakeAttenuation attenuation;
};

struct NoiseMode {
    static void Describe(TypeBuilder<NoiseMode>& type);

    float frequency = 10.0f; ///< Per second.
    float amplitude = 1.0f;
};

/// A rumble of layered smooth noise: a blast.
struct NoiseShakeSettings {
    static void Describe(TypeBuilder<NoiseShakeSettings>& type);

    Displacement strength{Vec3(0.0f), Vec3(2.0f, 2.0f, 0.8f)};
    std::vector<NoiseMode> noiseModes{{12.0f, 1.0f}};
    ShakeEnvelope envelope;
    ShakeAttenuation attenuation;
};

} // namespace engine
