#pragma once

#include "engine/Engine.h"
#include "engine/effects/ColorRamp.h"

#include <optional>

namespace engine {

class Mesh;

/// Where particles are born and which way they set off, in the emitter's space.
enum class EmitterShape {
    Cone,   ///< On a disc of `radius`, within `angle` of forward.
    Sphere, ///< Within `radius`, outwards.
    Circle, ///< On the rim of a disc that faces forward, outwards.
    Box     ///< Within `box`, and within `angle` of forward.
};
inline EnumNames NamesOf(EmitterShape) {
    return "Cone Sphere Circle Box";
}

/// What one particle looks like. None but `Square` needs a texture to look right.
enum class ParticleLook {
    Glow,   ///< Round, fading to its edge.
    Disc,   ///< Round and solid.
    Star,   ///< Spikes round a bright heart.
    Ring,   ///< A thin hoop that fades inwards.
    Square, ///< Shows the whole of the material's texture.
    Chunk,  ///< A shaded, tumbling cube.
    Puff    ///< A shaded, tumbling ball of twenty faces.
};
inline EnumNames NamesOf(ParticleLook) {
    return "Glow Disc Star Ring Square Chunk Puff";
}

/// Which way a flat particle faces.
enum class ParticleFacing {
    Camera,
    Motion,  ///< The camera, drawn out behind its flight by `stretch`.
    Emitter, ///< Along the emitter's forward axis.
    Tumble
};
inline EnumNames NamesOf(ParticleFacing) {
    return "Camera Motion Emitter Tumble";
}

/// What becomes of a particle system's object when it has ended.
enum class StopAction { None, Deactivate, Destroy, Despawn };
inline EnumNames NamesOf(StopAction) {
    return "None Deactivate Destroy Despawn";
}

/// The stored fields of a `ParticleSystem`. Each `Vec2` is a range that every particle draws its own value from.
/// Lengths are in metres, times the emitter's scale.
struct ParticleSettings {
    static void Describe(TypeBuilder<ParticleSettings>& type);

    bool playOnEnable = true; ///< A system below another goes by the topmost one's.
    float delay = 0.0f;       ///< Seconds from `Play` to the first particle.
    float duration = 0.0f;    ///< Seconds of emission.
    bool loop = false;        ///< Emits until stopped, with a burst at the start of each `duration`, if it has one.
    bool prewarm = false;     ///< A loop starts as if it had been running for a lifetime.
    bool unscaledTime = false;
    StopAction stopAction = StopAction::None;

    int burst = 0;             ///< Particles at the start.
    float rate = 0.0f;         ///< Particles a second.
    float ratePerMetre = 0.0f; ///< Particles for each metre that the emitter moves.
    int maxParticles = 300;

    EmitterShape shape = EmitterShape::Cone;
    float angle = 25.0f; ///< Degrees from forward; 90 is a hemisphere.
    float radius = 0.0f;
    Vec3 box{1.0f};
    bool local = false; ///< Particles move along with the emitter.

    Vec2 lifetime{1.0f}; ///< Seconds.
    Vec2 speed{2.0f};
    Vec2 size{0.2f};
    Vec2 rotation{0.0f, 360.0f};
    Vec2 spin;                 ///< Degrees a second.
    std::vector<Color> colors; ///< Each particle takes one; white if there are none.

    float gravity = 0.0f;       ///< Metres a second squared, downwards.
    Vec3 wind;                  ///< Metres a second that all drift at, in the world.
    float drag = 0.0f;          ///< Speed falls to about a third in 1 / `drag` seconds.
    std::optional<float> floor; ///< The height in the world that particles land on, unless they are `local`.
    float bounce = 0.3f;        ///< The share of its speed that a particle keeps when it lands.
    Curve sizeOverLife = Curve::Constant(1.0f);
    ColorRamp colorOverLife;

    ParticleLook look = ParticleLook::Glow;
    Ref<Mesh> mesh; ///< Replaces `look`, scaled by the particle's size.
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.05f; ///< Seconds of flight that a particle facing `Motion` is drawn out by.
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 tumbleAxis;
    Color color;
    float size = 0.0f;
    float rotation = 0.0f;
    float spin = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;
};

} // namespace engine
