#pragma once

#include "engine/physics/CharacterBody.h"
#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {

/// Works out one move of a character body, without changing anything. The capsule that it sweeps includes the skin,
/// and every offset is swept, so nothing can carry it through a surface.
class CharacterMove {
public:
    CharacterMove(const CharacterBody& body, const ColliderProxy& collider);

    /// Pushes it out of whatever has moved into it, or that it was placed in.
    void Recover();
    /// Upwards, then sideways, then downwards.
    void Travel(Vec3 motion);

    Vec3 Offset() const { return progress.offset; }
    CollisionFlags Flags() const { return progress.flags; }
    /// The first touch of each collider, for the first eight colliders.
    std::span<const Encounter> Touches() const { return {progress.touches.data(), progress.touchCount}; }

private:
    /// All that a tentative step changes, so that it can be taken back.
    struct Progress {
        Vec3 offset;
        CollisionFlags flags = CollisionFlags::None;
        std::array<Encounter, 8> touches;
        std::size_t touchCount = 0;
    };

    Probe Capsule() const { return start.Moved(progress.offset); }
    float FootHeight() const { return Capsule().GetBounds().min.y; }
    /// The layers that the collider may touch: those that a search for what blocks it has to look in.
    LayerMask BlockingLayers() const;
    bool IsBlockedBy(const ColliderProxy& other) const;
    bool IsGround(const Encounter& touch) const;
    /// Goes as far as it can, and leaves in `motion` what is left.
    Encounter Advance(Vec3& motion);
    void Note(const Encounter& touch, CollisionFlags side);

    /// Follows whatever it meets, and tells `stopsAt` of each. False if it got wedged.
    template <class StopsAt>
    bool Slide(Vec3 motion, StopsAt stopsAt);
    /// Climbs slopes and follows walls. False if it met a wall.
    bool Walk(Vec3 motion);
    bool StepUp(Vec3 motion);
    void Rise(float height);
    void Fall(float height);

    const CharacterBody& body;
    const ColliderProxy& collider;
    PhysicsWorld& world;
    Probe start;
    float leastGroundNormal = 0.0f; ///< The y of the normal of the steepest ground.
    Progress progress;
};

} // namespace engine
