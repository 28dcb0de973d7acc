#pragma once

#include "characters/health/ObjectHealth.h"
#include "core/routines/CoroutineObject.h"

namespace engine {
class Collider;
class ParticleSystem;
class SoundClip;
class SoundSource;
} // namespace engine

namespace TarnwickFPSRuntime::SystemModules {

/// Hurts and throws whatever is near when it dies.
class ExplosionObject : public ObjectHealth {
public:
    static void Describe(engine::TypeBuilder<ExplosionObject>& type);

    /// Hits once for each collider in range, its own included, and pushes at the end of that frame.
    engine::Routine Explode();

protected:
    void OnCreate() override;
    void OnDisable() override;
    /// Ignored during an explosion.
    void OnDead() override;

private:
    using Colliders = std::vector<engine::Ref<engine::Collider>>;

    void Hurt(const Colliders& colliders);
    void Throw(const Colliders& colliders);
    void Show();
    bool IsShowing() const;

    float explosionRadius = 0.0f; ///< Metres.
    float explosionForce = 0.0f;  ///< Newton seconds at the centre.
    float upwardsModifier = 0.0f; ///< Aims the push as if the blast lay that many metres lower.
    float explosionDamage = 0.0f; ///< The same at any distance.
    engine::LayerMask cullingLayer{1};
    engine::Ref<engine::ParticleSystem> particleEffect;
    engine::Ref<engine::SoundClip> audioClip;
    bool hideMesh = false;
    bool destroyEmit = false; ///< Destroys the object once the particles and the sound are over.

    engine::Ref<engine::SoundSource> audioSource;
    CoreModules::CoroutineObject<> coroutine{this};
};

} // namespace TarnwickFPSRuntime::SystemModules
