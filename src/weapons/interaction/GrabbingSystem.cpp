/*
 * Picks up a jointed object that the camera's ray hits and carries it, with the weapon kept away
 * meanwhile. `storedGrabJoint` tells whether a carry is on, and both `Drop` and `Throw` end it
 * through `Release`. The weapon follows at its own pace: a grab sets `owesWeapon`, and
 * `HandOverWeapon` asks the inventory until that debt is settled. A breaking joint, death, a
 * ragdoll and a starting equip all arrive as callbacks that end in `Drop`.
 */
#include "weapons/interaction/GrabbingSystem.h"

#include "characters/health/CharacterHealth.h"
#include "characters/rig/DynamicRagdoll.h"
#include "core/input/InputReceiver.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Physics.h"
#include "weapons/inventory/InventorySystem.h"

using namespace engine;
using TarnwickFPSRuntime::CoreModules::InputReceiver;

namespace TarnwickFPSRuntime::SystemModules {

void GrabbingSystem::Describe(TypeBuilder<GrabbingSystem>& type) {
    type.Field("playerCamera", &GrabbingSystem::playerCamera)
        .Field("attachBody", &GrabbingSystem::attachBody)
        .Field("throwForce", &GrabbingSystem::throwForce)
        .Field("throwSound", &GrabbingSystem::throwSound)
        .Field("grabRange", &GrabbingSystem::grabRange)
        .Field("cullingLayer", &GrabbingSystem::cullingLayer)
        .Event("OnGrabCallback", &GrabbingSystem::OnGrabCallback)
        .Event("OnDropCallback", &GrabbingSystem::OnDropCallback)
        .Event("OnThrowCallback", &GrabbingSystem::OnThrowCallback);
}

void GrabbingSystem::OnCreate() {
    collider = GetComponent<Collider>();
    audioSource = GetComponent<SoundSource>();
    inventory = GetComponent<WeaponModules::InventorySystem>();
    if (inventory) {
        inventory->OnEquipStartedCallback.Add(this, &GrabbingSystem::OnEquipStarted);
    }
    if (const auto health = GetComponent<CharacterHealth>()) {
        health->OnDeadCallback.Add(this, &GrabbingSystem::Drop);
    }
    if (const auto ragdoll = GetComponent<DynamicRagdoll>()) {
        ragdoll->OnSimulateRagdollCallback.Add(this, &GrabbingSystem::Drop);
    }
}

void GrabbingSystem::OnEnable() {
    InputReceiver::GrabObjectAction()->OnPerformed.Add(this, &GrabbingSystem::OnGrabAction);
    InputReceiver::ThrowObjectAction()->OnPerformed.Add(this, &GrabbingSystem::Throw);
}

void GrabbingSystem::OnDisable() {
    InputReceiver::GrabObjectAction()->OnPerformed.Remove(this, &GrabbingSystem::OnGrabAction);
    InputReceiver::ThrowObjectAction()->OnPerformed.Remove(this, &GrabbingSystem::Throw);
}

void GrabbingSystem::OnGrabAction() {
    if (storedGrabJoint) {
        Drop();
        return;
    }
    const Ray view{playerCamera->Position(), playerCamera->Forward()};
    const Hit hit = Physics::CastRay(view, grabRange, cullingLayer, Triggers::Ignore);
    if (const Ref<GrabJoint> joint = hit ? hit.transform->GetComponent<GrabJoint>() : nullptr) {
        Grab(*joint);
    }
}

void GrabbingSystem::Grab(GrabJoint& joint) {
    // Stored before anything is raised, so that a listener that ends the carry at once finds the
    // joint to release.
    storedGrabJoint = joint;
    joint.ConnectBody(attachBody);
    PassThrough(joint, true);
    joint.OnBreakCallback.Add(this, &GrabbingSystem::Drop);
    owesWeapon = true;
    HandOverWeapon();
    OnGrabCallback.Raise(joint.GetObject());
    // Read back from the joint, as a listener may have dropped or thrown the object during the
    // event; a plain `true` would then stick.
    isGrabbing = static_cast<bool>(storedGrabJoint);
    // A joint that is out of reach has broken already, before anyone listened.
    if (!joint.IsConnected()) {
        Drop();
    }
}

void GrabbingSystem::Drop() {
    if (!storedGrabJoint) {
        return;
    }
    Release();
    HandOverWeapon();
    OnDropCallback.Raise();
    isGrabbing = false;
}

void GrabbingSystem::Throw() {
    if (!storedGrabJoint) {
        return;
    }
    if (const Ref<RigidBody> body = Release().GetRigidbody()) {
        // `Release` has cut the joint by now, so the impulse moves the body alone. With the
        // default of 20, a body of 2 kg gains 10 metres per second.
        body->AddForce(playerCamera->Forward() * throwForce, ForceMode::Impulse);
    }
    if (audioSource) {
        audioSource->PlayOneShot(throwSound);
    }
    HandOverWeapon();
    OnThrowCallback.Raise();
    isGrabbing = false;
}

GrabJoint& GrabbingSystem::Release() {
    // Forgotten first: if anything below leads back into `Drop`, it finds no joint and returns, so
    // a carry ends only once.
    GrabJoint& joint = *std::exchange(storedGrabJoint, nullptr);
    joint.OnBreakCallback.Remove(this, &GrabbingSystem::Drop);
    joint.DisconnectBody();
    PassThrough(joint, false);
    return joint;
}

void GrabbingSystem::PassThrough(const GrabJoint& joint, bool pass) {
    if (collider && joint.GetCollider()) {
        Physics::IgnoreCollision(*collider, *joint.GetCollider(), pass);
    }
}

void GrabbingSystem::HandOverWeapon() {
    if (!owesWeapon || !inventory) {
        return;
    }
    // While the hiding runs, `IsEquipped` stays true and the repeated requests are refused; once
    // the object is inactive, the asking ends. After the carry, the debt lasts until an equip
    // starts, or ends here if there is no weapon to show.
    if (storedGrabJoint) {
        if (inventory->IsEquipped()) {
            inventory->HideItem(true);
        }
    } else if (inventory->GetIntendedItem()) {
        inventory->HideItem(false);
    } else {
        owesWeapon = false;
    }
}

void GrabbingSystem::OnEquipStarted() {
    // Cleared before `Drop`, which calls `HandOverWeapon`: the weapon is on its way out already
    // and must not be asked for again.
    owesWeapon = false;
    Drop();
}

} // namespace TarnwickFPSRuntime::SystemModules
