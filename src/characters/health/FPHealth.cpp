/*
 * Adds two responses to a character's health: camera kicks for damage, and damage for collisions.
 * A collision is reduced to a speed, the speed is looked up in one table, and each match goes
 * through TakeDamage, which looks the amount up in the other. A hard landing can therefore both
 * hurt and shake.
 */
#include "characters/health/FPHealth.h"

#include "characters/cameras/PlayerCamera.h"
#include "characters/controllers/PlayerController.h"
#include "core/utilities/Math.h"
#include "engine/animation/shakes/CameraShaker.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

using CoreModules::Math::InRange;

void FPHealth::Describe(TypeBuilder<FPHealth>& type) {
    type.Base<CharacterHealth>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Health/First Person Health"))
        .Field("velocityDamages", &FPHealth::velocityDamages)
        .Field("damageShakes", &FPHealth::damageShakes);
}

void FPHealth::OnCreate() {
    CharacterHealth::OnCreate();
    controller = GetComponent<ControllerSystems::PlayerController>();
}

void FPHealth::OnStart() {
    CharacterHealth::OnStart();
    // Relies on the controller that OnCreate found.
    shaker = controller->GetPlayerCamera()->GetShaker();
}

void FPHealth::TakeDamage(float amount, DamageInfo damageInfo) {
    CharacterHealth::TakeDamage(amount, damageInfo);
    for (const DamageShake& entry : damageShakes) {
        // Entries are independent: with ranges 0 to 50 and 40 to 100, a hit of 45 starts both
        // kicks. The settings are optional and are tested before they are dereferenced.
        if (shaker && entry.GetShakeSettings() && InRange(amount, entry.GetDamageRange())) {
            shaker->RegisterShake(Shake::Kick(*entry.GetShakeSettings(), entry.GetShakeDirection()));
        }
    }
}

void FPHealth::OnCollisionEnter(const Collision& collision) {
    if (!collision.contacts.empty()) {
        const ContactPoint& contact = collision.contacts.front();
        // The player counts as the sender of its own collision damage, and the first contact
        // stands for the whole collision.
        CalculateVelocityDamage(Length(collision.relativeVelocity), {GetTransform(), contact.point, contact.normal});
    }
}

void FPHealth::CalculateVelocityDamage(float velocity, DamageInfo info) {
    if (velocity <= 0.0f || !IsEnabled()) {
        return;
    }
    // By index, because a listener to the damage may replace the table.
    for (std::size_t i = 0; i < velocityDamages.size(); ++i) {
        // Matches add up: at 12 m/s, entries of 20 for 8 to 15 and 35 for 10 to 20 deal two hits,
        // 55 in all.
        if (InRange(velocity, velocityDamages[i].GetVelocity())) {
            TakeDamage(velocityDamages[i].GetDamage(), info);
        }
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
