#pragma once

#include "engine/effects/ParticleSettings.h"
#include "engine/rendering/TriangleRenderer.h"

#include <span>

namespace engine {

/// Turns the particles of one system into triangles. It lasts for one call.
class ParticlePainter {
public:
    ParticlePainter(const ParticleSettings& settings, const Transform& emitter);

    Bounds Enclose(std::span<const Particle> particles) const;
    void Paint(std::span<const Particle> particles, const Viewpoint& view, TriangleList& triangles) const;

private:
    /// The particle as it is seen at its age, in the world.
    Particle AsSeen(Particle particle) const;
    Mat4 PlaceFlat(const Particle& particle, const Viewpoint& view) const;

    const ParticleSettings& settings;
    const Transform& emitter;
    const Mesh& model;
};

} // namespace engine
