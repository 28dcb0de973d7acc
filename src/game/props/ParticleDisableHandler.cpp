/*
 * Sends an effect back to the pool through Reset, which is reached from two sides: the hub's reset
 * event and the particle system's stop. The first works whatever destroy says; the second asks it.
 */
#include "game/props/ParticleDisableHandler.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/pooling/ObjectPool.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void ParticleDisableHandler::Describe(TypeBuilder<ParticleDisableHandler>& type) {
    type.Field("destroy", &ParticleDisableHandler::destroy).Method("Reset", &ParticleDisableHandler::Reset);
}

void ParticleDisableHandler::OnEnable() {
    Listen(&GameplayEvents::OnResetGameManager, &ParticleDisableHandler::Reset);
}

void ParticleDisableHandler::OnStart() {
    GetComponent<ParticleSystem>()->OnStopped.Add(this, &ParticleDisableHandler::OnParticlesStopped);
}

void ParticleDisableHandler::OnDisable() {
    HubListener::OnDisable();
    // Switches off the whole object, where disabling the component alone would leave the effect
    // showing.
    if (!destroy) {
        GetObject().SetActive(false);
    }
}

void ParticleDisableHandler::OnParticlesStopped() {
    if (destroy) {
        Reset();
    }
}

void ParticleDisableHandler::Reset() {
    ObjectPool::Despawn(GetObject());
}

} // namespace Gravelhorn::Scripts
