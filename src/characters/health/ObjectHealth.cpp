/*
 * Keeps a health value and announces what happens to it. TakeDamage and ApplyHealth go through
 * SetHealth, which clamps the value and passes it to PlayerEvents, and raise their callbacks only
 * afterwards. OnCreate links those callbacks to the bindable events, so one raise reaches both
 * kinds of listener. OnUpdate stands outside that path and writes the field directly.
 */
#include "characters/health/ObjectHealth.h"

#include "engine/types/MenuAttributes.h"
#include "game_events/GameState.h"
#include "game_events/PlayerEvents.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

namespace {

using Gravelhorn::Scripts::GameState;
using Gravelhorn::Scripts::PlayerEvents;

constexpr float FullHealth = 100.0f;
// This level is itself still protected.
constexpr int LastProtectedLevel = 3;

} // namespace

void ObjectHealth::Describe(TypeBuilder<ObjectHealth>& type) {
    type.Base<HealthComponent>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Health/Object Health"))
        .Field("health", &ObjectHealth::health)
        .Field("minHealth", &ObjectHealth::minHealth)
        .Field("maxHealth", &ObjectHealth::maxHealth)
        .Field("onTakeDamageEvent", &ObjectHealth::onTakeDamageEvent)
        .Field("onDeadEvent", &ObjectHealth::onDeadEvent)
        .Field("onReviveEvent", &ObjectHealth::onReviveEvent)
        .Method("TakeDamage", &ObjectHealth::TakeDamage)
        .Method("ApplyHealth", &ObjectHealth::ApplyHealth)
        .Method("SetHealthOnRewarded", &ObjectHealth::SetHealthOnRewarded)
        .Method("SetMaxHealth", &ObjectHealth::SetMaxHealth)
        .Method("SetMinHealth", &ObjectHealth::SetMinHealth)
        .Event("OnTakeDamageCallback", &ObjectHealth::OnTakeDamageCallback)
        .Event("OnDeadCallback", &ObjectHealth::OnDeadCallback)
        .Event("OnReviveCallback", &ObjectHealth::OnReviveCallback);
}

void ObjectHealth::OnCreate() {
    // An override of OnCreate has to call this one, or the bindable events stay silent.
    OnTakeDamageCallback.Add(this,
                             [this](float amount, const DamageInfo& info) { onTakeDamageEvent.Invoke(amount, info); });
    OnDeadCallback.Add(this, [this] { onDeadEvent.Invoke(); });
    OnReviveCallback.Add(this, [this] { onReviveEvent.Invoke(); });
}

void ObjectHealth::OnUpdate() {
    // Not reported, so the health bar still shows a beginner that the blow landed.
    if (GameState::CurrentLevel() <= LastProtectedLevel) {
        health = FullHealth;
    }
}

void ObjectHealth::TakeDamage(float amount, DamageInfo damageInfo) {
    // The sign is dropped, so a negative amount hurts as well. Listeners get the whole hit, not
    // the health lost: 50 against a health of 30 is still reported as 50.
    const float damage = std::abs(amount);
    SetHealth(health - damage);
    OnTakeDamageCallback.Raise(damage, damageInfo);
}

void ObjectHealth::ApplyHealth(float amount) {
    const float before = health;
    SetHealth(before + std::abs(amount));
    // The exact comparison works because the clamp stores its lower bound unchanged. With a
    // minHealth above 0, clamped health never reaches 0 and nothing counts as a revival.
    if (before == 0.0f && health > 0.0f) {
        OnRevive();
        OnReviveCallback.Raise();
    }
}

void ObjectHealth::SetHealthOnRewarded() {
    // Still subject to the clamp: with a maxHealth of 80 this gives 80.
    SetHealth(FullHealth);
}

void ObjectHealth::SetHealth(float value) {
    health = Clamp(value, minHealth, maxHealth);
    PlayerEvents::UpdateHealth(GetHealth(), maxHealth);
}

void ObjectHealth::SetMaxHealth(float value) {
    // The two limits bound each other, so the range that SetHealth clamps to cannot be turned
    // inside out by these setters. The current health is not clamped again until the next
    // SetHealth.
    maxHealth = Clamp(value, minHealth, std::numeric_limits<float>::max());
}

void ObjectHealth::SetMinHealth(float value) {
    // The floor of 0 keeps a clamped health from going negative.
    minHealth = Clamp(value, 0.0f, maxHealth);
}

} // namespace TarnwickFPSRuntime::SystemModules
