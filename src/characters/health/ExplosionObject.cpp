/*
 * Runs an explosion as one routine, started by OnDead. The routine gathers the colliders in range
 * once, damages them, waits for the end of the frame, pushes the same list, then plays the effects
 * and waits until they finish. The sound source is prepared at creation, and deactivating the
 * object stops the routine wherever it stands.
 */
#include "characters/health/ExplosionObject.h"

#include "engine/audio/SoundSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void ExplosionObject::Describe(TypeBuilder<ExplosionObject>& type) {
    type.Base<ObjectHealth>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Interactive/Explosion Object"))
        .Field("explosionRadius", &ExplosionObject::explosionRadius)
        .Field("explosionForce", &ExplosionObject::explosionForce)
        .Field("upwardsModifier", &ExplosionObject::upwardsModifier)
        .Field("explosionDamage", &ExplosionObject::explosionDamage)
        .Field("cullingLayer", &ExplosionObject::cullingLayer)
        .Field("particleEffect", &ExplosionObject::particleEffect)
        .Field("audioClip", &ExplosionObject::audioClip)
        .Field("hideMesh", &ExplosionObject::hideMesh)
        .Field("destroyEmit", &ExplosionObject::destroyEmit);
}

void ExplosionObject::OnCreate() {
    ObjectHealth::OnCreate();
    // Without a clip no source is looked up or added, and Show and IsShowing then skip the sound.
    if (audioClip) {
        audioSource = GetComponent<SoundSource>();
        if (!audioSource) {
            audioSource = GetObject().AddComponent<SoundSource>();
        }
        audioSource->SetClip(audioClip);
    }
}

void ExplosionObject::OnDisable() {
    // Disabling just this component lands here too, but the object is then still active and the
    // explosion runs on.
    if (!GetObject().IsActiveInHierarchy()) {
        coroutine.Stop();
    }
}

void ExplosionObject::OnDead() {
    coroutine.Start(&ExplosionObject::Explode);
}

Routine ExplosionObject::Explode() {
    const Colliders colliders = Physics::OverlapSphere(GetTransform().Position(), explosionRadius, cullingLayer);
    Hurt(colliders);
    // By then, whatever the damage has knocked loose can be thrown too.
    co_yield WaitEndOfFrame{};
    // Bodies held kinematic ignore forces, so pieces that a DestructibleObject frees during Hurt
    // can move only because the push comes after it.
    Throw(colliders);
    Show();
    // With neither particles nor sound this ends at once. A looping effect would keep the routine
    // here and put off the destruction below.
    while (IsShowing()) {
        co_yield NextFrame{};
    }
    if (destroyEmit) {
        Destroy(GetObject());
    }
}

void ExplosionObject::Hurt(const Colliders& colliders) {
    for (const Ref<Collider>& collider : colliders) {
        // An object with two colliders in range is in the list twice: at a damage of 40 it loses
        // 80.
        if (const Ref<IDamageable> victim = collider->GetComponent<IDamageable>()) {
            victim->TakeDamage(explosionDamage, {GetTransform()});
        }
    }
}

void ExplosionObject::Throw(const Colliders& colliders) {
    for (const Ref<Collider>& collider : colliders) {
        // A frame's end lies between the search and this push, so a collider may be gone by now.
        if (const Ref<RigidBody> body = collider ? collider->GetComponent<RigidBody>() : nullptr) {
            body->AddExplosion(explosionForce, GetTransform().Position(), explosionRadius, upwardsModifier,
                               ForceMode::Impulse);
        }
    }
}

void ExplosionObject::Show() {
    if (hideMesh) {
        // Only the renderers are switched off. Deactivating the object would stop this very
        // routine through OnDisable.
        for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
            renderer->SetEnabled(false);
        }
    }
    if (particleEffect) {
        particleEffect->Play();
    }
    if (audioSource) {
        audioSource->Play();
    }
}

bool ExplosionObject::IsShowing() const {
    return (particleEffect && particleEffect->IsPlaying()) || (audioSource && audioSource->IsPlaying());
}

} // namespace TarnwickFPSRuntime::SystemModules
