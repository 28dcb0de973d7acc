/*
 * Runs a particle effect from launch to stop action. Play calls Begin on the system and its active
 * descendants; Advance then drives each one: it takes the start position, prewarms if asked, moves
 * the old particles, emits new ones, and calls End once the system and its descendants are idle.
 * Emission runs on `clock`, which starts below zero for the delay, while `owed` carries fractions
 * of a particle between frames. Particles are kept in the world, or in the emitter's space if
 * `local` is set.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/effects/ParticlePainter.h"
#include "engine/pooling/ObjectPool.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int PrewarmSteps = 40;

/// Evenly over the part of the sphere that lies within `degrees` of forward.
Vec3 DirectionInCone(float degrees, RandomGenerator& dice) {
    // Equal slices of a sphere's height have equal area, so an even draw of z spreads directions
    // evenly. At 90 degrees z runs from 0 to 1, a hemisphere; at 25 from about 0.906 to 1. The max
    // below keeps rounding from putting a negative number under the root.
    const float z = dice.Range(std::cos(degrees * DegToRad), 1.0f);
    const float turn = dice.Range(0.0f, 2.0f * Pi);
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1.0f - z * z, 0.0f)), z};
}

// The ray is in the emitter's space and unscaled; AddParticle turns and scales it for particles
// that live in the world.
Ray Launch(const ParticleSettings& settings, RandomGenerator& dice) {
    if (settings.shape == EmitterShape::Sphere) {
        const Vec3 outwards = dice.OnUnitSphere();
        return {outwards * (settings.radius * dice.Value()), outwards};
    }
    if (settings.shape == EmitterShape::Circle) {
        const Vec3 outwards = AngleAxis(dice.Range(0.0f, 360.0f), Axis::Forward) * Axis::Up;
        return {outwards * settings.radius, outwards};
    }
    // Subtracting a half centres the box on the emitter: a side of 2 gives offsets from -1 to 1.
    const Vec3 origin = settings.shape == EmitterShape::Box
                            ? (Vec3{dice.Value(), dice.Value(), dice.Value()} - 0.5f) * settings.box
                            : Vec3(dice.InsideUnitCircle() * settings.radius, 0.0f);
    return {origin, DirectionInCone(settings.angle, dice)};
}

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Effect>()
        .FieldsOf(&ParticleSystem::settings)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Event("OnStopped", &ParticleSystem::OnStopped);
}

template <class Visit>
void ParticleSystem::ForFamily(Visit visit) {
    GetObject().Walk(Inactive::Skip, [&](const SceneObject& member) {
        // The starting object yields this very system rather than whichever one GetComponent
        // finds. The active check below covers the starting object too, so playing an inactive one
        // visits nothing.
        const Ref<ParticleSystem> system = &member == &GetObject() ? this : member.GetComponent<ParticleSystem>();
        if (system && system->IsEnabled() && member.IsActiveInHierarchy()) {
            visit(*system);
        }
    });
}

void ParticleSystem::Play() {
    ForFamily([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForFamily([](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForFamily([](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::OnEnable() {
    Effect::OnEnable();
    // Each system begins only itself here, but the flag is read from the highest system above it;
    // the loop goes on past nearer ones to the root.
    Ref<ParticleSystem> topmost = this;
    for (Ref<Transform> above = GetTransform().Parent(); above; above = above->Parent()) {
        if (const Ref<ParticleSystem> system = above->GetComponent<ParticleSystem>()) {
            topmost = system;
        }
    }
    if (topmost->settings.playOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Effect::OnDisable();
    particles.clear();
    // With `playing` cleared, Advance returns before it can reach End, so no stop is reported.
    playing = emitting = false;
}

void ParticleSystem::Begin() {
    playing = emitting = fresh = true;
    clock = -settings.delay;
    nextBurst = owed = 0.0f;
    Wake();
}

bool ParticleSystem::Advance() {
    if (!playing) {
        return false;
    }
    // The emitter is often put in place after it was told to play, so its start is taken only now.
    if (std::exchange(fresh, false)) {
        // This must precede Prewarm and Emit, or the first Emit would count the distance from an
        // old position and spawn particles along it.
        lastPosition = GetTransform().Position();
        Prewarm();
    }
    // Moving comes first, so that even the briefest flash is seen for a frame.
    const float seconds = settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Move(seconds);
    Emit(seconds);

    bool busy = IsBusy();
    if (!busy) {
        // A system that is done itself stays playing while a descendant is busy. One still in its
        // delay counts as busy, because Begin has already set `emitting`.
        ForFamily([&](const ParticleSystem& system) { busy = busy || system.IsBusy(); });
    }
    if (!busy) {
        End();
    }
    return busy;
}

void ParticleSystem::Prewarm() {
    for (int i = 0; settings.prewarm && settings.loop && i < PrewarmSteps; ++i) {
        // The longest lifetime is split into equal steps: 2 seconds become 40 steps of 0.05. They
        // advance `clock` as well, so a delay uses up part of the prewarming.
        Move(settings.lifetime.y / PrewarmSteps);
        Emit(settings.lifetime.y / PrewarmSteps);
    }
}

void ParticleSystem::Move(float seconds) {
    const Quat toOwnSpace = settings.local ? Inverse(GetTransform().Rotation()) : Quat();
    const Vec3 pull = toOwnSpace * Axis::Down * (settings.gravity * seconds * (settings.local ? 1.0f : Scale()));
    const Vec3 drift = toOwnSpace * settings.wind;
    // Exponential decay makes the drag independent of the frame rate: two half steps keep the same
    // share as one whole step. With a drag of 2, half a second keeps about 0.37.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        // The wind is added to the position and not to the velocity, so drag does not wear it down
        // and it does not build up.
        particle.position += (particle.velocity + drift) * seconds;
        particle.rotation += particle.spin * seconds;
        if (settings.floor && !settings.local && particle.position.y < *settings.floor && particle.velocity.y < 0.0f) {
            particle.position.y = *settings.floor;
            // Only a falling particle gets here, so one on its way up is not turned back. With a
            // bounce of 0.3, a velocity of (2, -5, 0) becomes (0.6, 1.5, 0).
            particle.velocity *= Vec3(settings.bounce, -settings.bounce, settings.bounce);
            particle.spin *= settings.bounce;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    const Vec3 position = GetTransform().Position();
    // The position is taken before the early return, so that movement during the delay or after a
    // stop earns no particles later.
    const Vec3 from = std::exchange(lastPosition, position);
    const float start = std::max(clock, 0.0f);
    clock += seconds;
    if (!emitting || clock < 0.0f) {
        return;
    }
    if (clock >= nextBurst) {
        for (int i = 0; i < settings.burst; ++i) {
            AddParticle(position);
        }
        // The next burst is the first multiple of `duration` after the clock: with a duration of 2
        // and a clock of 4.1 it is 6. A long frame that passes several multiples therefore gives
        // one burst. Without a loop or a duration, Infinity rules out a second one.
        nextBurst = settings.loop && settings.duration > 0.0f
                        ? (std::floor(clock / settings.duration) + 1.0f) * settings.duration
                        : Infinity;
    }
    const float end = settings.loop ? clock : std::min(clock, settings.duration);
    // Only time between the end of the delay and the end of the emission counts. At a rate of 100,
    // a frame of 0.016 seconds earns 1.6: one particle now, and 0.6 kept for the next frame.
    owed += settings.rate * std::max(end - start, 0.0f) + settings.ratePerMetre * Distance(from, position);
    const int count = std::min(FloorToInt(owed), settings.maxParticles);
    // All whole particles are taken off, even those above the cap, so a surplus is dropped and not
    // emitted later.
    owed -= std::floor(owed);
    for (int i = 1; i <= count; ++i) {
        // Births are spread along the emitter's path in this frame, so fast movement leaves no
        // clumps: two particles go to the halfway point and the end.
        AddParticle(Lerp(from, position, static_cast<float>(i) / static_cast<float>(count)));
    }
    emitting = settings.loop || clock < settings.duration;
}

void ParticleSystem::AddParticle(Vec3 origin) {
    if (std::ssize(particles) >= settings.maxParticles) {
        return;
    }
    RandomGenerator& dice = Dice();
    const auto draw = [&](Vec2 range) { return dice.Range(range.x, range.y); };
    const Ray launch = Launch(settings, dice);
    Particle& particle = particles.emplace_back();
    particle.position = launch.origin;
    particle.velocity = launch.direction * draw(settings.speed);
    particle.tumbleAxis = dice.OnUnitSphere();
    particle.color = settings.colors.empty() ? Color::White
                                             : settings.colors[dice.Range(0, static_cast<int>(settings.colors.size()))];
    particle.size = draw(settings.size);
    particle.rotation = draw(settings.rotation);
    particle.spin = draw(settings.spin);
    particle.lifetime = draw(settings.lifetime);
    // World particles take the emitter's rotation and scale once, at birth, and are then
    // independent of it. Local ones ignore `origin` and stay in the emitter's space.
    if (!settings.local) {
        const Quat turn = GetTransform().Rotation();
        particle.position = origin + turn * particle.position * Scale();
        particle.velocity = turn * particle.velocity * Scale();
        particle.size *= Scale();
    }
}

void ParticleSystem::End() {
    // Cleared before the event, so that a handler's Play shows up as `playing` below and cancels
    // the stop action. A handler that disables the system cancels it too.
    playing = false;
    Guarded(*this, [&] { OnStopped.Raise(); });
    if (playing || !IsActiveAndEnabled()) {
        return;
    }
    if (settings.stopAction == StopAction::Deactivate) {
        GetObject().SetActive(false);
    } else if (settings.stopAction == StopAction::Destroy) {
        Destroy(GetObject());
    } else if (settings.stopAction == StopAction::Despawn) {
        ObjectPool::Despawn(GetObject());
    }
}

float ParticleSystem::Scale() const {
    // The x axis stands for the whole scale, and the absolute value keeps sizes positive under a
    // mirrored emitter.
    return std::abs(GetTransform().WorldScale().x);
}

Bounds ParticleSystem::WorldBounds() const {
    return ParticlePainter(settings, GetTransform()).Enclose(particles);
}

void ParticleSystem::BuildTriangles(const Viewpoint& view, TriangleList& triangles) {
    ParticlePainter(settings, GetTransform()).Paint(particles, view, triangles);
}

} // namespace engine
