/*
 * Finds what an explosion reaches and pushes rigid bodies. It applies no bands itself: the holder
 * matches the distances it gets from here against `distanceSettings`, then calls `Throw`.
 */
#include "weapons/grenades/Blast.h"

#include "core/attributes/ValidatorAttributes.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::WeaponModules {

void Blast::Describe(TypeBuilder<Blast>& type) {
    type.Field("coverageRadius", &Blast::coverageRadius)
        .With(MinValueAttribute(0.0f))
        .Field("cullingLayer", &Blast::cullingLayer)
        .Field("distanceSettings", &Blast::distanceSettings);
}

std::vector<Blast::Victim> Blast::VictimsAround(const Transform& center) const {
    std::vector<Victim> victims;
    const Vec3 origin = center.Position();
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(origin, coverageRadius, cullingLayer, Triggers::Ignore)) {
        if (&collider->GetTransform() != &center) {
            // The sphere touches the collider's shape, but the distance runs to its object's
            // origin and can exceed the radius. A long wall touched at 9 metres may be listed at
            // 14, which a band of 0 to 10 does not hold.
            victims.push_back({collider, Distance(origin, collider->GetTransform().Position())});
        }
    }
    return victims;
}

void Blast::Throw(const Transform& other, Vec3 center, float impulse, float upwardsModifier) const {
    if (const Ref<RigidBody> body = other.GetComponent<RigidBody>()) {
        body->AddExplosion(impulse, center, coverageRadius, upwardsModifier, ForceMode::Impulse);
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
