#pragma once

#include "engine/animation/shakes/ShakeSettings.h"

#include <optional>
#include <variant>

namespace engine {

/// One running camera shake, held by value. With a source, a point in the world, it weakens with distance.
class Shake {
public:
    static Shake Bounce(const BounceShakeSettings& settings, std::optional<Vec3> source = {});
    /// Along `direction`, in the camera's own axes.
    static Shake Kick(const KickShakeSettings& settings, const Displacement& direction);
    /// Away from `source`, or backwards when the camera stands on it.
    static Shake KickFrom(const KickShakeSettings& settings, Vec3 source, bool attenuate);
    static Shake Noise(const NoiseShakeSettings& settings, float amplitude = 1.0f, std::optional<Vec3> source = {});

    /// Begins, for a camera at that pose in the world.
    void Start(Vec3 cameraPosition, Quat cameraRotation);
    void Advance(float deltaTime, Vec3 cameraPosition);
    bool IsFinished() const { return finished; }
    /// Zero once it is finished.
    const Displacement& Current() const { return current; }

private:
    // `At` gives the displacement that many seconds after the start, or nothing when the motion is over.
    struct Bouncing {
        BounceShakeSettings settings;
        int swing = -1;
        Displacement direction, from, to;

        std::optional<Displacement> At(float time);
    };
    struct Kicking {
        KickShakeSettings settings;
        Displacement direction;
        std::optional<Vec3> origin;

        std::optional<Displacement> At(float time) const;
    };
    struct Rumbling {
        NoiseShakeSettings settings;
        float amplitude = 1.0f;
        Vec2 seed;

        std::optional<Displacement> At(float time) const;
    };
    using Motion = std::variant<Bouncing, Kicking, Rumbling>;

    Shake(Motion motion, std::optional<Vec3> source) : motion(std::move(motion)), source(source) {}

    Motion motion;
    std::optional<Vec3> source;
    float time = 0.0f;
    bool finished = false;
    Displacement current;
};

} // namespace engine
