#pragma once

#include "characters/health/CharacterHealth.h"
#include "characters/health/DamageResponses.h"
#include "engine/physics/Contacts.h"

namespace engine {
class CameraShaker;
}

namespace TarnwickFPSRuntime::SystemModules {

namespace ControllerSystems {
class PlayerController;
}

/// The player's health: hits kick the camera, and hard collisions hurt. Its object needs a `PlayerController`.
class FPHealth : public CharacterHealth, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<FPHealth>& type);

    /// Also starts every shake whose range holds `amount`, sign and all.
    void TakeDamage(float amount, DamageInfo damageInfo) override;
    /// Deals the damage of every entry whose range holds that speed. Does nothing while disabled.
    virtual void CalculateVelocityDamage(float velocity, DamageInfo info);
    void OnCollisionEnter(const engine::Collision& collision) override;

    const std::vector<VelocityDamage>& GetVelocityDamageProperties() const { return velocityDamages; }
    void SetVelocityDamageProperties(std::vector<VelocityDamage> value) { velocityDamages = std::move(value); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<VelocityDamage> velocityDamages;
    std::vector<DamageShake> damageShakes;

    engine::Ref<ControllerSystems::PlayerController> controller;
    engine::Ref<engine::CameraShaker> shaker;
};

} // namespace TarnwickFPSRuntime::SystemModules
