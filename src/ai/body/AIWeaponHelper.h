#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::AIModules {

/// Drops a character's weapons and puts them back, for bound events such as its death and revival. Inactive weapons are
/// left alone.
class AIWeaponHelper final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AIWeaponHelper>& type);

    /// Lets them fall, as roots of the scene.
    void ReleaseWeapon();
    /// Returns them to where they were at creation.
    void ResetPosition();

private:
    /// A weapon's place on the character.
    struct Mount {
        engine::Ref<engine::Transform> weapon;
        engine::Ref<engine::Transform> parent;
        engine::Vec3 position;
        engine::Quat rotation;

        bool IsShown() const { return weapon && weapon->GetObject().IsActiveSelf(); }
    };

    void OnCreate() override;

    std::vector<engine::Ref<engine::Transform>> weaponObjects; ///< Each with a collider and a rigid body.

    std::vector<Mount> mounts;
};

} // namespace TarnwickFPSRuntime::AIModules
