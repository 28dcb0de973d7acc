#pragma once

#include "engine/physics/Physics.h"

namespace TarnwickFPSRuntime::AIModules::Vision {

/// A sphere query for every frame: it misses nothing, and allocates only on its first call and when the colliders
/// found fill all the room that it has.
class NearbyColliders {
public:
    /// Good until the next call.
    std::span<const engine::Ref<engine::Collider>> Gather(engine::Vec3 center, float radius, engine::LayerMask mask) {
        while (true) {
            const std::size_t count = engine::Physics::OverlapSphereInto(room, center, radius, mask);
            if (count < room.size()) {
                return std::span(room).first(count);
            }
            room.resize(std::max(2 * room.size(), FirstCapacity));
        }
    }

private:
    static constexpr std::size_t FirstCapacity = 8;

    std::vector<engine::Ref<engine::Collider>> room;
};

} // namespace TarnwickFPSRuntime::AIModules::Vision
