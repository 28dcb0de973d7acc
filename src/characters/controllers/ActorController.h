#pragma once

#include "characters/controllers/Bodies.h"
#include "characters/controllers/Jumping.h"
#include "characters/controllers/MovableController.h"
#include "core/routines/CoroutineObject.h"

namespace engine {
struct InputContext;
}

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

/// Adds jumping, crouching and a roof check. It hears the buttons while it is enabled and not kinematic.
class ActorController : public MovableController, public IControllerCrouch, public IPlayerJump {
public:
    using AirFlag = ControllerSystems::AirFlag;

    static void Describe(engine::TypeBuilder<ActorController>& type);

    /// A requested jump has been applied.
    engine::Event<> OnJumpCallback;
    /// In each frame of a crouch transition: whether it goes down, and the curve's value.
    engine::Event<bool, float> OnCrouchingCallback;

    /// Requests a jump for the next movement step, without asking whether one is allowed.
    void Jump(float force) final { Jump(force, GetTransform().Up()); }
    void Jump(float force, engine::Vec3 jumpDirection, bool saveVelocity = true);
    bool IsJumped() const final { return pendingJump.has_value(); }
    AirFlag GetAirFlag() const { return jumps.GetAirFlag(); }

    /// Starts to crouch or to stand up, whatever is overhead. Does nothing before the controller has started.
    void Crouch(bool crouch) final;
    /// Changes as a transition starts.
    bool IsCrouched() const final { return isCrouched; }
    bool HasRoofObstacle() const { return hasRoofObstacle; }
    /// The collider's present size.
    virtual BodyBounds CopyBounds() const = 0;

    /// Also drops a pending jump and stands up at once.
    void Restore() override;

    float GetJumpForce() const { return jumps.jumpForce; }
    void SetJumpForce(float value) { jumps.jumpForce = value; }
    float GetJumpIndulgenceTime() const { return jumps.jumpIndulgenceTime; }
    void SetJumpIndulgenceTime(float value) { jumps.jumpIndulgenceTime = value; }
    bool JumpInAir() const { return jumps.jumpInAir; }
    void JumpInAir(bool value) { jumps.jumpInAir = value; }
    int GetJumpCount() const { return jumps.jumpCount; }
    void SetJumpCount(int value) { jumps.jumpCount = value; }
    bool AirControl() const { return airControl; }
    void AirControl(bool value) { airControl = value; }
    float GetAirControlPercent() const { return airControlPercent; }
    void SetAirControlPercent(float value) { airControlPercent = value; }
    bool CrouchHoldInteraction() const { return crouchHoldInteraction; }
    void CrouchHoldInteraction(bool value) { crouchHoldInteraction = value; }
    float GetCrouchHeightPercent() const { return crouchHeightPercent; }
    void SetCrouchHeightPercent(float value) { crouchHeightPercent = value; }
    float GetCrouchDuration() const { return crouchDuration; }
    void SetCrouchDuration(float value) { crouchDuration = value; }
    const engine::Curve& GetCrouchCurve() const { return crouchCurve; }
    void SetCrouchCurve(engine::Curve value) { crouchCurve = std::move(value); }
    float GetRoofCheckRadius() const { return roofCheckRadius; }
    void SetRoofCheckRadius(float value) { roofCheckRadius = value; }
    engine::LayerMask GetRoofCullingLayer() const { return roofCullingLayer; }
    void SetRoofCullingLayer(engine::LayerMask value) { roofCullingLayer = value; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    bool CalculateGrounded(engine::Vec3 origin, engine::Hit& hitInfo) override;
    bool MovesOnGround() const override;
    void ApplyGravity(engine::Vec3& movement) override;

    virtual void EditBounds(const BodyBounds& bounds) = 0;
    virtual bool CheckRoofObstacle(engine::Vec3 origin) const;
    virtual engine::Routine CrouchProcessing(bool crouch);
    virtual void OnJump(engine::Vec3& movement, const JumpRequest& jump) { jump.ApplyTo(movement); }
    virtual void RegisterInputActions();
    virtual void RemoveInputActions();

private:
    void KinematicAction();
    void GroundedAction() { jumps.NoteLanding(); }
    void BecomeInAirAction() { jumps.NoteTakeOff(); }
    void OnJumpAction();
    void OnCrouchAction(const engine::InputContext& input);
    void Resize(const BodyBounds& bounds);
    engine::Vec3 WorldCenter() const { return GetTransform().TransformPoint(currentControllerCenter); }

    JumpRules jumps;
    bool airControl = false; ///< Stored only: steering in the air is the same with any value of these two.
    float airControlPercent = 1.0f;
    bool crouchHoldInteraction = false; ///< Crouches while the button is held, in place of toggling.
    float crouchHeightPercent = 0.6f;   ///< Of the standing height.
    float crouchDuration = 0.5f;        ///< Seconds.
    engine::Curve crouchCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    engine::LayerMask roofCullingLayer{1};
    float roofCheckRadius = 0.1f;

    std::optional<JumpRequest> pendingJump;
    bool jumpedSinceGroundCheck = false;
    bool lastStepWasPaused = false;
    bool hasRoofObstacle = false;
    bool isCrouched = false;
    std::optional<BodyBounds> defaultBounds; ///< Measured at the start.
    BodyBounds crouchBounds;
    engine::Vec3 currentControllerCenter; ///< Where the ground probe starts; the roof probe is as far again above it.
    CoreModules::CoroutineObject<bool> crouchCoroutineObject{this};
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
