/*
 * Records where each weapon sits on the character at creation, so that weapons can be dropped into
 * the scene and later put back. Both operations walk the same records and pass over weapons that
 * are inactive or gone at that moment.
 */
#include "ai/body/AIWeaponHelper.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::AIModules {

namespace {

/// A loosed weapon gets its collider before its body falls; a weapon taken back is held fast before its collider goes.
void SetLoose(Transform& weapon, bool loose) {
    const Ref<Collider> collider = weapon.GetComponent<Collider>();
    // Falling without a collider, the weapon would drop through the floor.
    if (collider && loose) {
        collider->SetEnabled(true);
    }
    if (const Ref<RigidBody> body = weapon.GetComponent<RigidBody>()) {
        body->SetKinematic(!loose);
        body->SetUseGravity(loose);
    }
    if (collider && !loose) {
        collider->SetEnabled(false);
    }
}

} // namespace

void AIWeaponHelper::Describe(TypeBuilder<AIWeaponHelper>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/AI Modules/Common/Weapon/AI Weapon Helper"))
        .Field("weaponObjects", &AIWeaponHelper::weaponObjects)
        .Method("ReleaseWeapon", &AIWeaponHelper::ReleaseWeapon)
        .Method("ResetPosition", &AIWeaponHelper::ResetPosition);
}

void AIWeaponHelper::OnCreate() {
    for (const Ref<Transform>& weapon : weaponObjects) {
        if (weapon) {
            // The pose is stored relative to the parent, so it stays valid wherever the character
            // goes.
            mounts.push_back({weapon, weapon->Parent(), weapon->LocalPosition(), weapon->LocalRotation()});
        }
    }
}

void AIWeaponHelper::ReleaseWeapon() {
    for (const Mount& mount : mounts) {
        if (mount.IsShown()) {
            mount.weapon->SetParent(nullptr);
            SetLoose(*mount.weapon, true);
        }
    }
}

void AIWeaponHelper::ResetPosition() {
    for (const Mount& mount : mounts) {
        if (mount.IsShown()) {
            SetLoose(*mount.weapon, false);
            // The parent comes first, because the local position and rotation are measured from
            // it. By now the body is kinematic, so gravity no longer pulls the weapon off its
            // mount.
            mount.weapon->SetParent(mount.parent);
            mount.weapon->SetLocalPosition(mount.position);
            mount.weapon->SetLocalRotation(mount.rotation);
        }
    }
}

} // namespace TarnwickFPSRuntime::AIModules
