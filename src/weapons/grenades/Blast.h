#pragma once

#include "engine/physics/Physics.h"
#include "weapons/grenades/DistanceSettings.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// The reach and the bands of an explosion. Its holder stores the fields as its own.
struct Blast {
    /// A solid collider within reach, and the distance to its object's origin in metres.
    struct Victim {
        engine::Ref<engine::Collider> collider;
        float distance = 0.0f;
    };

    static void Describe(engine::TypeBuilder<Blast>& type);

    /// Leaves out the colliders on the object of `center` itself.
    std::vector<Victim> VictimsAround(const engine::Transform& center) const;
    /// Throws the rigid body on `other`'s own object, if there is one, away from `center`.
    void Throw(const engine::Transform& other, engine::Vec3 center, float impulse, float upwardsModifier) const;

    float coverageRadius = 10.0f; ///< Metres. The impulse fades to nothing over it.
    engine::LayerMask cullingLayer = engine::LayerMask::Everything();
    std::vector<DistanceSettings> distanceSettings;
};

} // namespace TarnwickFPSRuntime::WeaponModules
