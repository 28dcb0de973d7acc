#include "engine/effects/ParticleSystem.h"

#include "engine/effects/ParticlePainter.h"
#include "engine/pooling/ObjectPool.h"
#include "engine/rendering/Mesh.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int PrewarmSteps = 40;

/// Evenly over the part of the sphere that lies within `degrees` of forward.
Vec3 DirectionInCone(float degrees, RandomGenerator& dice) {
    const float z = dice.Range(std::cos(degrees * DegToRad), 1.0f);
    const float turn = dice.Range(0.0f, 2.0f * Pi);
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1.0f - z * z, 0.0f)), z};
}

Ray Launch(const ParticleSettings& settings, RandomGenerator& dice) {
    if (settings.shape == EmitterShape::Sphere) {
        const Vec3 outwards = dice.OnUnitSphere();
        return {outwards * (settings.radius * dice.Value()), outwards};
    }
    if (settings.shape == EmitterShape::Circle) {
        const Vec3 outwards = AngleAxis(dice.Range(0.0f, 360.0f), Axis::Forward) * Axis::Up;
        return {outwards * settings.radius, outwards};
    }
    const Vec3 origin = settings.shape == EmitterShape::Box
                            ? (Vec3{dice.Value(), dice.Value(), dice.Value()} - 0.5f) * settings.box
                            : Vec3(dice.InsideUnitCircle() * settings.radius, 0.0f);
    return {origin, DirectionInCone(settings.angle, dice)};
}

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<Effect>();
    type.Field("playOnEnable", &Self::playOnEnable).Field("delay", &Self::delay).Field("duration", &Self::duration);
    type.Field("loop", &Self::loop).Field("prewarm", &Self::prewarm).Field("unscaledTime", &Self::unscaledTime);
    type.Field("stopAction", &Self::stopAction).Field("burst", &Self::burst).Field("rate", &Self::rate);
    type.Field("ratePerMetre", &Self::ratePerMetre).Field("maxParticles", &Self::maxParticles);
    type.Field("shape", &Self::shape).Field("angle", &Self::angle).Field("radius", &Self::radius);
    type.Field("box", &Self::box).Field("local", &Self::local).Field("lifetime", &Self::life);
    type.Field("speed", &Self::speed).Field("size", &Self::size).Field("rotation", &Self::rotation);
    type.Field("spin", &Self::spin).Field("colors", &Self::colors).Field("gravity", &Self::gravity);
    type.Field("wind", &Self::wind).Field("drag", &Self::drag).Field("floor", &Self::floor);
    type.Field("bounce", &Self::bounce).Field("sizeOverLife", &Self::sizeOverLife);
    type.Field("colorOverLife", &Self::colorOverLife).Field("look", &Self::look).Field("mesh", &Self::mesh);
    type.Field("facing", &Self::facing).Field("stretch", &Self::stretch);
    type.Method("Play", &Self::Play).Method("Stop", &Self::Stop).Method("Clear", &Self::Clear);
    type.Event("OnStopped", &Self::OnStopped);
}

template <class Visit>
void ParticleSystem::ForFamily(Visit visit) {
    GetObject().Walk(Inactive::Skip, [&](const SceneObject& member) {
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
    Ref<ParticleSystem> topmost = this;
    for (Ref<Transform> above = GetTransform().Parent(); above; above = above->Parent()) {
        if (const Ref<ParticleSystem> system = above->GetComponent<ParticleSystem>()) {
            topmost = system;
        }
    }
    if (topmost->playOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Effect::OnDisable();
    particles.clear();
    playing = emitting = false;
}

void ParticleSystem::Begin() {
    playing = emitting = fresh = true;
    clock = -delay;
    nextBurst = owed = 0.0f;
    Wake();
}

bool ParticleSystem::Advance() {
    if (!playing) {
        return false;
    }
    // The emitter is often put in place after it was told to play, so its start is taken only now.
    if (std::exchange(fresh, false)) {
        lastPosition = GetTransform().Position();
        Prewarm();
    }
    // Moving comes first, so that even the briefest flash is seen for a frame.
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Move(seconds);
    Emit(seconds);

    bool busy = IsBusy();
    if (!busy) {
        ForFamily([&](const ParticleSystem& system) { busy = busy || system.IsBusy(); });
    }
    if (!busy) {
        End();
    }
    return busy;
}

void ParticleSystem::Prewarm() {
    for (int i = 0; prewarm && loop && i < PrewarmSteps; ++i) {
        Move(life.y / PrewarmSteps);
        Emit(life.y / PrewarmSteps);
    }
}

void ParticleSystem::Move(float seconds) {
    const Quat toOwnSpace = local ? Inverse(GetTransform().Rotation()) : Quat();
    const Vec3 pull = toOwnSpace * Axis::Down * (gravity * seconds * (local ? 1.0f : Scale()));
    const Vec3 drift = toOwnSpace * wind;
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += (particle.velocity + drift) * seconds;
        particle.rotation += particle.spin * seconds;
        if (floor && !local && particle.position.y < *floor && particle.velocity.y < 0.0f) {
            particle.position.y = *floor;
            particle.velocity *= Vec3(bounce, -bounce, bounce);
            particle.spin *= bounce;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    const Vec3 position = GetTransform().Position();
    const Vec3 from = std::exchange(lastPosition, position);
    const float start = std::max(clock, 0.0f);
    clock += seconds;
    if (!emitting || clock < 0.0f) {
        return;
    }
    if (clock >= nextBurst) {
        for (int i = 0; i < burst; ++i) {
            AddParticle(position);
        }
        nextBurst = loop && duration > 0.0f ? (std::floor(clock / duration) + 1.0f) * duration : Infinity;
    }
    const float end = loop ? clock : std::min(clock, duration);
    owed += rate * std::max(end - start, 0.0f) + ratePerMetre * Distance(from, position);
    const int count = std::min(FloorToInt(owed), maxParticles);
    owed -= std::floor(owed);
    for (int i = 1; i <= count; ++i) {
        AddParticle(Lerp(from, position, static_cast<float>(i) / static_cast<float>(count)));
    }
    emitting = loop || clock < duration;
}

void ParticleSystem::AddParticle(Vec3 origin) {
    if (std::ssize(particles) >= maxParticles) {
        return;
    }
    RandomGenerator& dice = Dice();
    const auto draw = [&](Vec2 range) { return dice.Range(range.x, range.y); };
    const Ray launch = Launch(*this, dice);
    Particle& particle = particles.emplace_back();
    particle.position = launch.origin;
    particle.velocity = launch.direction * draw(speed);
    particle.tumbleAxis = dice.OnUnitSphere();
    particle.color = colors.empty() ? Color::White : colors[dice.Range(0, static_cast<int>(colors.size()))];
    particle.size = draw(size);
    particle.rotation = draw(rotation);
    particle.spin = draw(spin);
    particle.lifetime = draw(life);
    if (!local) {
        const Quat turn = GetTransform().Rotation();
        particle.position = origin + turn * particle.position * Scale();
        particle.velocity = turn * particle.velocity * Scale();
        particle.size *= Scale();
    }
}

void ParticleSystem::End() {
    playing = false;
    Guarded(*this, [&] { OnStopped.Raise(); });
    if (playing || !IsActiveAndEnabled()) {
        return;
    }
    if (stopAction == StopAction::Deactivate) {
        GetObject().SetActive(false);
    } else if (stopAction == StopAction::Destroy) {
        Destroy(GetObject());
    } else if (stopAction == StopAction::Despawn) {
        ObjectPool::Despawn(GetObject());
    }
}

float ParticleSystem::Scale() const {
    return std::abs(GetTransform().WorldScale().x);
}

Bounds ParticleSystem::WorldBounds() const {
    return ParticlePainter(*this, GetTransform()).Enclose(particles);
}

void ParticleSystem::BuildTriangles(const Viewpoint& view, TriangleList& triangles) {
    ParticlePainter(*this, GetTransform()).Paint(particles, view, triangles);
}

} // namespace engine
