/*
 * Spawns praise texts and switches on the effects for new weapons and levels. A praise that passes
 * the checks in PlayRandomEffect closes the CanSpawn gate, and a delayed ResetCanSpawn opens it
 * again. The gate is static and public, so it is shared by all instances and can be closed from
 * outside as well.
 */
#include "game/feedback/TextEffectsHandler.h"

#include "engine/pooling/ObjectPool.h"
#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr Vec3 PraiseOffset{0.0f, 1.8f, 3.5f};
constexpr float SecondsBetweenPraises = 3.0f;

} // namespace

void TextEffectsHandler::Describe(TypeBuilder<TextEffectsHandler>& type) {
    using T = TextEffectsHandler;
    type.Field("m_Particles", &T::m_Particles)
        .Field("levelUpParticles", &T::levelUpParticles)
        .Field("newWeaponParticles", &T::newWeaponParticles)
        .Field("_firstEffect", &T::_firstEffect)
        .Method("PlayRandomEffect", &T::PlayRandomEffect)
        .Method("PlayNewWeaponEffect", &T::PlayNewWeaponEffect)
        .Method("PlayLevelUpEffect", &T::PlayLevelUpEffect)
        .Method("ResetCanSpawn", &T::ResetCanSpawn);
}

void TextEffectsHandler::OnEnable() {
    Listen(PlayerEvents::OnPlayTextEffect, &TextEffectsHandler::PlayRandomEffect);
    Listen(PlayerEvents::OnPlayNewWeaponEffect, &TextEffectsHandler::PlayNewWeaponEffect);
}

void TextEffectsHandler::OnDisable() {
    HubListener::OnDisable();
    CancelAllCalls();
    // The delayed call has just been cancelled, so the gate must be opened here; otherwise it
    // could stay shut once the object is enabled again.
    ResetCanSpawn();
}

void TextEffectsHandler::PlayRandomEffect() {
    if (!CanSpawn || m_Particles.empty() || PlayerEvents::IsDead() || GameManager::GManager()->GameplayIsCompleted) {
        return;
    }
    CanSpawn = false;
    _lastEffectIndex = DrawEffectIndex();
    ObjectPool::Spawn(
        m_Particles[_lastEffectIndex],
        {.position = GetTransform().Position() + PraiseOffset, .rotation = Quat(), .parent = GetTransform()});
    CallLater("ResetCanSpawn", SecondsBetweenPraises);
}

int TextEffectsHandler::DrawEffectIndex() const {
    const int count = static_cast<int>(m_Particles.size());
    if (_firstEffect || count < 2) {
        return Random().Range(0, count);
    }
    // A step of 1 to count - 1 cannot land on the last index: with 4 praises and a last of 3,
    // steps 1, 2 and 3 give 0, 1 and 2. As the last starts at 0, the very first praise drawn this
    // way is not entry 0.
    return (_lastEffectIndex + Random().Range(1, count)) % count;
}

void TextEffectsHandler::PlayNewWeaponEffect() {
    if (newWeaponParticles) {
        newWeaponParticles->SetActive(true);
    }
}

void TextEffectsHandler::PlayLevelUpEffect() {
    levelUpParticles->SetActive(true);
}

} // namespace Gravelhorn::Scripts
