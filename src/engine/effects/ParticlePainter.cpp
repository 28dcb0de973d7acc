/*
 * Turns stored particles into triangles for one viewpoint, and finds the bounds that enclose them.
 * Both paths first pass each particle through `AsSeen`, which applies the curves over life, the
 * emitter's transform and the wind to a copy. Solid models are then turned, shaded and culled on
 * the processor, while flat ones are placed by a matrix that depends on the facing. The built-in
 * models come from a service that makes them on first use.
 */
#include "engine/effects/ParticlePainter.h"

#include "engine/modelling/Composer.h"
#include "engine/rendering/Mesh.h"

#include <array>

namespace engine {
namespace {

/// Solid particles shade themselves, as if lit from here, so that they need no lit material.
constexpr Vec3 TowardsLight{0.36f, 0.8f, -0.48f};
constexpr float DarkestShade = 0.55f;

/// One of the concentric hoops that a round look is made of.
struct Hoop {
    float radius = 0.0f;
    float alpha = 1.0f;
    // It takes an even number of corners for the notches to alternate all the way round. The
    // star's 12 corners lie at 0.5 and 0.5 * 0.36 = 0.18 in turn, which makes six points.
    float notch = 1.0f; ///< Multiplies the radius at every other corner.
};

// Hoops run from the inside out, and each is joined to the one before it by a band of triangles.
// The first hoop only supplies vertices, so one with a radius above zero leaves a hole, as in the
// ring.
void MakeRound(Mesh& mesh, std::uint32_t corners, const std::vector<Hoop>& hoops) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Hoop& hoop : hoops) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (std::uint32_t i = 0; i < corners; ++i) {
            const float angle = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(corners);
            const Vec2 point = Vec2(std::sin(angle), std::cos(angle)) * hoop.radius * (i % 2 == 1 ? hoop.notch : 1.0f);
            vertices.push_back(
                {{point, 0.0f}, Axis::Back, Color32::From(Color::White.WithAlpha(hoop.alpha)), point + 0.5f});
            const std::uint32_t next = first + (i + 1) % corners;
            if (first > 0) {
                indices.insert(indices.end(), {first + i - corners, first + i, next});
            }
            // The second triangle of each step uses two inner corners, and has no area when the
            // inner hoop is a single point. The glow thus has 10 triangles in its centre and 20 in
            // its outer band.
            if (first > 0 && !IsZero(vertices[first - corners].position)) {
                indices.insert(indices.end(), {first + i - corners, next, next - corners});
            }
        }
    }
    mesh.SetGeometry(std::move(vertices), std::move(indices));
}

void MakeFromParts(Mesh& mesh, std::string_view parts) {
    modelling::Compose({{}, Data::Parse(parts, "particle looks"), {}}).WriteTo(mesh, {});
}

/// The built-in looks, each one unit across. Flat ones lie in (x, y).
class Looks {
public:
    Looks() {
        MakeRound(Of(ParticleLook::Glow), 10, {{0.0f, 1.0f}, {0.22f, 0.55f}, {0.5f, 0.0f}});
        MakeRound(Of(ParticleLook::Disc), 10, {{0.0f}, {0.5f}});
        MakeRound(Of(ParticleLook::Star), 12, {{0.0f}, {0.5f, 0.75f, 0.36f}});
        MakeRound(Of(ParticleLook::Ring), 24, {{0.34f, 0.0f}, {0.5f}});
        MakeFromParts(Of(ParticleLook::Square), R"([{ "quad": 1, "axis": "back" }])");
        MakeFromParts(Of(ParticleLook::Chunk), R"([{ "box": 1 }])");
        MakeFromParts(Of(ParticleLook::Puff), R"([{ "blob": 0.55 }])");
    }

    Mesh& Of(ParticleLook look) { return meshes[static_cast<std::size_t>(look)]; }

private:
    // Sized by `Puff`, which must therefore remain the last look.
    std::array<Mesh, static_cast<std::size_t>(ParticleLook::Puff) + 1> meshes;
};

Quat TumbleOf(const Particle& particle) {
    return AngleAxis(particle.rotation, particle.tumbleAxis);
}

void AddFlat(const Mesh& model, const Mat4& placement, const Color& color, TriangleList& triangles) {
    // The model's indices count from its own first vertex, so they are shifted past the vertices
    // already in the list.
    const auto first = static_cast<std::uint32_t>(triangles.vertices.size());
    for (const MeshVertex& vertex : model.Vertices()) {
        triangles.vertices.push_back(
            {placement * Vec4(vertex.position, 1.0f), vertex.uv, color * vertex.color.ToColor()});
    }
    for (const std::uint32_t index : model.Indices()) {
        triangles.indices.push_back(first + index);
    }
}

/// Leaves out the far side, which would show through since see-through things write no depth.
void AddSolid(const Mesh& model, const Particle& particle, Vec3 eye, TriangleList& triangles) {
    const Mat4 turn = glm::mat4_cast(TumbleOf(particle));
    const auto place = [&](std::size_t index) {
        const MeshVertex& vertex = model.Vertices()[model.Indices()[index]];
        const Vec3 normal = turn * Vec4(vertex.normal, 0.0f);
        // A normal at right angles to the light gives 0.6 and so a shade of 0.55 + 0.45 * 0.6 =
        // 0.82; one facing away gives 0.1 and 0.595. Glow brightens a vertex whichever way it
        // faces.
        const float light = Lerp(DarkestShade, 1.0f, Dot(normal, TowardsLight) * 0.5f + 0.6f + vertex.glow * 2.0f);
        return TriangleVertex{particle.position + Vec3(turn * Vec4(vertex.position, 0.0f)) * particle.size, vertex.uv,
                              particle.color * vertex.color.ToColor() * Color{light, light, light}, normal};
    };
    for (std::size_t i = 0; i < model.Indices().size(); i += 3) {
        const TriangleVertex corner = place(i);
        // The first corner decides for the whole triangle; the other two are worked out only if it
        // is kept.
        if (Dot(corner.normal, eye - corner.position) > 0.0f) {
            triangles.AddTriangle(corner, place(i + 1), place(i + 2));
        }
    }
}

} // namespace

// A mesh in the settings takes precedence over the look, and the built-in looks are then not asked
// for.
ParticlePainter::ParticlePainter(const ParticleSettings& settings, const Transform& emitter)
    : settings(settings),
      emitter(emitter),
      model(settings.mesh ? *settings.mesh : Service<Looks>().Of(settings.look)) {}

Bounds ParticlePainter::Enclose(std::span<const Particle> particles) const {
    // Measured from the model's origin to the farthest corner its bounds could have, so it holds
    // however the particle is turned. A flat look one unit across gives 2 * 0.707 = 1.41.
    const float width = 2.0f * Length(glm::max(model.GetBounds().max, -model.GetBounds().min));
    const float stretch = settings.facing == ParticleFacing::Motion ? settings.stretch : 0.0f;
    // Starts at a real particle, so that the box does not reach out to a place where there is
    // none. Without particles it is an empty box at the emitter.
    Bounds bounds = Bounds::FromCenter(particles.empty() ? emitter.Position() : AsSeen(particles[0]).position, {});
    for (const Particle& stored : particles) {
        const Particle particle = AsSeen(stored);
        // Uses the full speed, since the streak that is drawn is a projection of the velocity and
        // can't be longer, whatever the viewpoint.
        const float reach = width * particle.size + 2.0f * stretch * Length(particle.velocity);
        bounds.Encapsulate(Bounds::FromCenter(particle.position, Vec3(reach)));
    }
    return bounds;
}

void ParticlePainter::Paint(std::span<const Particle> particles, const Viewpoint& view, TriangleList& triangles) const {
    // Solid particles always tumble; the facing setting affects only flat ones.
    const bool solid = settings.mesh || settings.look == ParticleLook::Chunk || settings.look == ParticleLook::Puff;
    for (const Particle& stored : particles) {
        const Particle particle = AsSeen(stored);
        if (solid) {
            AddSolid(model, particle, view.position, triangles);
        } else {
            AddFlat(model, PlaceFlat(particle, view), particle.color, triangles);
        }
    }
}

// Works on its own copy, so the curves never build up in the stored particle from one frame to the
// next.
Particle ParticlePainter::AsSeen(Particle particle) const {
    const float life = InverseLerp(0.0f, particle.lifetime, particle.age);
    // A size curve that dips below zero makes the particle vanish instead of turning it inside
    // out.
    particle.size *= std::max(settings.sizeOverLife.Evaluate(life), 0.0f);
    particle.color = particle.color * settings.colorOverLife.Evaluate(life);
    if (settings.local) {
        particle.position = emitter.TransformPoint(particle.position);
        // The zero leaves out the emitter's position, which must not affect a direction.
        particle.velocity = emitter.LocalToWorld() * Vec4(particle.velocity, 0.0f);
        particle.size *= std::abs(emitter.WorldScale().x);
    }
    // Added after the emitter's transform, so wind is in world space even for local particles.
    // Here it changes only the velocity, and with it the streaks, not the position.
    particle.velocity += settings.wind;
    return particle;
}

Mat4 ParticlePainter::PlaceFlat(const Particle& particle, const Viewpoint& view) const {
    const Vec3 size(particle.size);
    const Quat roll = AngleAxis(particle.rotation, Axis::Forward);
    switch (settings.facing) {
    case ParticleFacing::Emitter: return ComposeMatrix(particle.position, emitter.Rotation() * roll, size);
    case ParticleFacing::Tumble: return ComposeMatrix(particle.position, TumbleOf(particle), size);
    case ParticleFacing::Motion: {
        const Vec3 away = particle.position - view.position;
        // Only the motion across the line of sight shows. At speed 4 across the view, stretch 0.1
        // and size 0.2, the streak is 0.4 long: the quad becomes 0.6 tall and its centre moves
        // back by 0.2, so that it trails behind the particle.
        const Vec3 streak = ProjectOnPlane(particle.velocity, away) * settings.stretch;
        // A particle without visible motion has no streak to align with, so the view's up
        // direction takes its place.
        return ComposeMatrix(particle.position - streak * 0.5f, LookRotation(away, IsZero(streak) ? view.up : streak),
                             size + Axis::Up * Length(streak));
    }
    case ParticleFacing::Camera: break;
    }
    // Uses the view's direction rather than the one to the particle, so all particles that face
    // the camera are parallel to each other.
    return ComposeMatrix(particle.position, LookRotation(view.forward, view.up) * roll, size);
}

} // namespace engine
