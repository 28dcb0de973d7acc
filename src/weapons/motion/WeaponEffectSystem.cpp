/*
 * Passes the component's events on to its effects in list order, skipping null entries. Effects
 * already listed are initialised on creation. One added by code catches up on initialising,
 * enabling and starting in AddEffect.
 */
#include "weapons/motion/WeaponEffectSystem.h"

#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules::EffectSystem {

void WeaponEffectSystem::Describe(TypeBuilder<WeaponEffectSystem>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Other/Weapon Effect System"))
        .Field("effects", &WeaponEffectSystem::effects);
}

void WeaponEffectSystem::OnCreate() {
    ForEachEffect([this](Effect& effect) { effect.Initialize(GetTransform()); });
}

void WeaponEffectSystem::AddEffect(std::shared_ptr<Effect> effect) {
    // These hooks run before the append, so a pass over the list cannot reach an effect that is
    // half set up.
    effect->Initialize(GetTransform());
    effect->OnEnable();
    effect->Start();
    effects.push_back(std::move(effect));
}

void WeaponEffectSystem::RemoveEffect(const std::shared_ptr<Effect>& effect) {
    // An absent effect gives the list's size, which the index check rejects.
    RemoveEffect(static_cast<int>(std::ranges::find(effects, effect) - effects.begin()));
}

void WeaponEffectSystem::RemoveEffect(int index) {
    if (index < 0 || index >= std::ssize(effects)) {
        return;
    }
    // The local pointer keeps the effect alive past the erase, so OnRemove sees a list that no
    // longer holds it.
    const std::shared_ptr<Effect> effect = std::move(effects[index]);
    effects.erase(effects.begin() + index);
    if (effect) {
        effect->OnRemove();
    }
}

// By index, and holding on to each effect, because a hook may add or remove effects.
void WeaponEffectSystem::ForEachEffect(const std::function<void(Effect&)>& hook) {
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (const std::shared_ptr<Effect> effect = effects[i]) {
            hook(*effect);
        }
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules::EffectSystem
