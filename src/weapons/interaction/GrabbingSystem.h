#pragma once

#include "characters/interaction/GrabJoint.h"

namespace engine {
class SoundClip;
class SoundSource;
} // namespace engine
namespace TarnwickFPSRuntime::WeaponModules {
class InventorySystem;
}

namespace TarnwickFPSRuntime::SystemModules {

/// Lets the player pick up a `GrabJoint`, and drop or throw it, with the weapon put away meanwhile. Taking a weapon
/// out, dying and going limp drop it too.
class GrabbingSystem final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GrabbingSystem>& type);

    /// Each is followed by exactly one drop or throw. All three are raised just before `IsGrabbing` changes.
    engine::Event<engine::Ref<engine::SceneObject>> OnGrabCallback;
    engine::Event<> OnDropCallback;
    engine::Event<> OnThrowCallback;

    bool IsGrabbing() const { return isGrabbing; }

    engine::Ref<engine::Transform> GetPlayerCamera() const { return playerCamera; }
    void SetPlayerCamera(engine::Ref<engine::Transform> value) { playerCamera = value; }
    engine::Ref<engine::Transform> GetAttachBody() const { return attachBody; }
    void SetAttachBody(engine::Ref<engine::Transform> value) { attachBody = value; }
    float GetGrabRange() const { return grabRange; }
    void SetGrabRange(float value) { grabRange = value; }
    float GetThrowForce() const { return throwForce; }
    void SetThrowForce(float value) { throwForce = value; }
    engine::Ref<engine::SoundClip> GetThrowSound() const { return throwSound; }
    void SetThrowSound(engine::Ref<engine::SoundClip> value) { throwSound = value; }
    engine::LayerMask GetGrabLayer() const { return cullingLayer; }
    void SetGrabLayer(engine::LayerMask value) { cullingLayer = value; }
    engine::Ref<engine::SoundSource> GetAudioSource() const { return audioSource; }
    void SetAudioSource(engine::Ref<engine::SoundSource> value) { audioSource = value; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { HandOverWeapon(); }
    void OnDisable() override;

    void OnGrabAction();
    void Grab(GrabJoint& joint);
    void Drop();
    void Throw();
    /// Disconnects the carried joint, forgets it, and answers it.
    GrabJoint& Release();
    void PassThrough(const GrabJoint& joint, bool pass);
    /// A busy inventory refuses to hide or show its weapon, so this asks again in every frame until it has.
    void HandOverWeapon();
    void OnEquipStarted();

    engine::Ref<engine::Transform> playerCamera; ///< Aims the grab and the throw.
    engine::Ref<engine::Transform> attachBody;   ///< What a joint's anchor is relative to.
    float throwForce = 20.0f;                    ///< An impulse, in newton seconds.
    engine::Ref<engine::SoundClip> throwSound;
    float grabRange = 1.5f; ///< Metres.
    engine::LayerMask cullingLayer = engine::LayerMask::Everything();

    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::SoundSource> audioSource;
    engine::Ref<WeaponModules::InventorySystem> inventory;
    engine::Ref<GrabJoint> storedGrabJoint;
    bool isGrabbing = false;
    bool owesWeapon = false; ///< From a grab until a weapon comes out again.
};

} // namespace TarnwickFPSRuntime::SystemModules
