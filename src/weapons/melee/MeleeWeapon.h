#pragma once

#include "engine/physics/Contacts.h"

namespace TarnwickFPSRuntime::SystemModules {
class DecalMapping;
}

namespace TarnwickFPSRuntime::WeaponModules {

/// A blade: sits on its collider, and reports what that touches while the component is enabled.
class MeleeWeapon final : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<MeleeWeapon>& type);

    engine::Event<engine::Collider&> OnTriggerCallback;
    engine::Event<const engine::Collision&> OnCollisionCallback;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Includes `WeaponUtilities::DamageMultiplier`.
    float GetDamage() const;
    void SetDamage(float value) { damage = value; }
    float GetImpulse() const { return impulse; }
    void SetImpulse(float value) { impulse = value; }
    engine::Ref<SystemModules::DecalMapping> GetDecalMapping() const { return decalMapping; }
    void SetDecalMapping(engine::Ref<SystemModules::DecalMapping> value) { decalMapping = value; }

private:
    float damage = 0.0f;
    float impulse = 0.0f;                                  ///< Newton seconds; 0 or less pushes nothing.
    engine::Ref<SystemModules::DecalMapping> decalMapping; ///< Only a solid blade leaves marks.
};

} // namespace TarnwickFPSRuntime::WeaponModules
