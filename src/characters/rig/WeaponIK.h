#pragma once

#include "core/routines/CoroutineObject.h"
#include "core/values/AnimatorState.h"
#include "engine/animation/Animator.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Has a humanoid hold a weapon: a holder carries the weapons at the right shoulder and along the aim, and the hands
/// reach for the grips of the one that is shown. A subclass knows the weapons, and which of them is in hand.
class WeaponIK : public engine::Component, public engine::IkListener {
public:
    /// A weapon's object under the holder, and where the hands go on it.
    class WeaponSettings {
    public:
        static void Describe(engine::TypeBuilder<WeaponSettings>& type);

        engine::Ref<engine::SceneObject> GetWeapon() const { return weapon; }
        void SetWeapon(engine::Ref<engine::SceneObject> value) { weapon = value; }
        engine::Ref<engine::Transform> GetRightHand() const { return rightHand; }
        void SetRightHand(engine::Ref<engine::Transform> value) { rightHand = value; }
        engine::Ref<engine::Transform> GetLeftHand() const { return leftHand; }
        void SetLeftHand(engine::Ref<engine::Transform> value) { leftHand = value; }

    private:
        engine::Ref<engine::SceneObject> weapon;
        engine::Ref<engine::Transform> rightHand; ///< A hand without a grip is left to the animation.
        engine::Ref<engine::Transform> leftHand;
    };

    static void Describe(engine::TypeBuilder<WeaponIK>& type);

    /// Hides all other weapons and shows this one. If there is a select state, plays it while the hands close in.
    void ActiveWeapon(const WeaponSettings& settings);
    static void DisableWeapon(const WeaponSettings& settings);
    /// Hides every weapon.
    virtual void DiactivateAllWeapons() = 0;
    /// How firmly the hands are on their grips, in 0..1.
    float GetHandWeights() const { return handWeights; }

protected:
    /// An override calls this first.
    void OnCreate() override;
    void OnIkPass(int layer) override;

    /// In each pass: calls `HandIKHandle` for the weapon in hand, if there is one.
    virtual void HandIK() = 0;
    /// Sends the hands to that weapon's grips.
    void HandIKHandle(const WeaponSettings& settings);

private:
    void SholderHandler();
    void PlaceHand(engine::Limb limb, engine::Ref<engine::Transform> grip);
    engine::Routine IKSmoothWeight();

    engine::Ref<engine::Transform> body;          ///< If set, the holder is shifted by the way from it to this object.
    engine::Ref<engine::Transform> targetsHolder; ///< Carries the weapons and their grips. Must be set.
    engine::Ref<engine::Transform> lookTarget;    ///< The holder points the way that this does. Must be set.
    CoreModules::AnimatorState selectState = "Select";
    float selectTime = 3.5f; ///< An exponent: the higher, the later the hands close in.

    engine::Ref<engine::Animator> animator;
    CoreModules::CoroutineObject<> coroutineObject{this};
    engine::Ref<engine::Transform> rightShoulder;
    float handWeights = 1.0f;
};

} // namespace TarnwickFPSRuntime::SystemModules
