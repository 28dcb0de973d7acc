#pragma once

#include "ai/behaviours/AIShootingBehaviour.h"

// The two kinds of shot. Without its fire point or its bullet, either only goes through the motions.

namespace engine {
struct Hit;
}
namespace TarnwickFPSRuntime::WeaponModules {
class BulletItem;
class PhysicsBullet;
class RayTrail;
} // namespace TarnwickFPSRuntime::WeaponModules

namespace TarnwickFPSRuntime::AIModules::Behaviour {

/// Launches pooled bullets straight at the target.
class AIPhysicsShootingBehaviour final : public AIShootingBehaviour {
public:
    static void Describe(engine::TypeBuilder<AIPhysicsShootingBehaviour>& type);

private:
    void MakeShoot() override;

    engine::Ref<engine::Transform> firePoint;
    engine::Ref<WeaponModules::PhysicsBullet> bullet;
    float impulseAmplifier = 0.0f; ///< Newton seconds, added to the bullet's launch.
};

/// Hits at once, along a line that ends near the middle of the target.
class AIRayShooingBehaviour final : public AIShootingBehaviour {
public:
    static void Describe(engine::TypeBuilder<AIRayShooingBehaviour>& type);

private:
    void MakeShoot() override;
    void Strike(const engine::Hit& hit) const;
    void Trace(engine::Vec3 end) const;

    engine::Ref<engine::Transform> firePoint;
    engine::Ref<WeaponModules::BulletItem> bullet;
    float impulseAmplifier = 1.0f; ///< Newton seconds, added to the bullet's impact.
    engine::LayerMask cullingLayer = engine::LayerMask().With(engine::Layers::Default); ///< What a shot can hit.
    float spreadMultiplier = 0.5f; ///< Metres by which it may be off, along the world's x and y.
    engine::Ref<WeaponModules::RayTrail> lineRendererEffect;
};

} // namespace TarnwickFPSRuntime::AIModules::Behaviour
