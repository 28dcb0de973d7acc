#pragma once

#include "characters/pooling/PoolObject.h"
#include "core/routines/CoroutineObject.h"
#include "weapons/grenades/Blast.h"

namespace engine {
class ParticleSystem;
class Renderer;
class SoundClip;
} // namespace engine

namespace TarnwickFPSRuntime::WeaponModules {

/// A thrown grenade. When its fuse has burnt, each collider in reach gets the first band that holds its distance, and
/// the grenade returns to the pool as soon as the effect has played.
class PhysicsGrenade : public SystemModules::PoolObject {
public:
    using Meshes = std::vector<engine::Ref<engine::Renderer>>;

    static void Describe(engine::TypeBuilder<PhysicsGrenade>& type);

    /// Lights the fuse. False if it burns already.
    virtual bool PullPin() { return timerCoroutine.Start(&PhysicsGrenade::StartTimer); }

    float GetTimer() const { return timer; }
    void SetTimer(float value) { timer = value; }
    float GetCoverageRadius() const { return blast.coverageRadius; }
    void SetCoverageRadius(float value) { blast.coverageRadius = value; }
    engine::LayerMask GetCullingLayer() const { return blast.cullingLayer; }
    void SetCullingLayer(engine::LayerMask value) { blast.cullingLayer = value; }
    const std::vector<DistanceSettings>& GetDistanceSettings() const { return blast.distanceSettings; }
    void SetDistanceSettings(std::vector<DistanceSettings> value) { blast.distanceSettings = std::move(value); }
    // These two throw `std::out_of_range` for a bad index.
    const DistanceSettings& GetDistanceSetting(std::size_t index) const { return blast.distanceSettings.at(index); }
    void SetDistanceSetting(std::size_t index, DistanceSettings value) {
        blast.distanceSettings.at(index) = std::move(value);
    }
    std::size_t GetDistanceSettingsCount() const { return blast.distanceSettings.size(); }
    const Meshes& GetMeshes() const { return grenadeMeshes; }
    engine::Ref<engine::ParticleSystem> GetExplosionEffect() const { return explosionEffect; }
    void SetExplosionEffect(engine::Ref<engine::ParticleSystem> value) { explosionEffect = value; }
    engine::Ref<engine::RigidBody> GetRigidbody() const { return grenadeRigidbody; }

protected:
    void OnCreate() override;
    void OnBeforePush() override;
    virtual engine::Routine StartTimer();

private:
    void Strike(const Blast::Victim& victim);
    void ShowMeshes(bool shown);

    engine::Ref<engine::ParticleSystem> explosionEffect; ///< On a child. It must not loop.
    engine::Ref<engine::SoundClip> explosionSound;
    Meshes grenadeMeshes; ///< Hidden by the blast.
    float timer = 5.0f;   ///< The fuse, in seconds.
    Blast blast;
    /// What shields from damage and push. Leave the victims' layers out, or each shields itself.
    engine::LayerMask obstacleLayer = engine::LayerMask::Everything();

    engine::Ref<engine::RigidBody> grenadeRigidbody;
    CoreModules::CoroutineObject<> timerCoroutine{this};
};

} // namespace TarnwickFPSRuntime::WeaponModules
