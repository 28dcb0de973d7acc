#pragma once

#include "characters/controllers/Bodies.h"
#include "characters/controllers/Jumping.h"
#include "characters/legacy/FPCameraControl.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

/// What `FPCharacterController` and `FPRigidbodyController` share: settings, buttons, crouching, and the frame's way
/// from input to a move vector. Smoothing comes first, and speed and direction follow the targets of the frame before.
class FPController : public Controller {
public:
    using MovementType = ControllerSystems::Gait::DefaultSpeed;

    static void Describe(engine::TypeBuilder<FPController>& type);

    using Controller::MakeJump;
    void MakeJump(float force, engine::Vec3 direction, bool saveVelocity) final;
    /// Resizes the body and moves the hinge over time, from where they are. Ignored before the start.
    void Crouch(bool crouch) final;
    /// Also drops the move vector.
    void SetLocomotionType(LocomotionType value) override;
    /// Takes those layers out of the ground, roof and wall masks. Unknown names are passed over.
    virtual void ExcludeCullingLayers(const std::vector<std::string>& excludeLayers);
    /// `vector` projected onto the ground's surface.
    engine::Vec3 FlattenVectorOnSlopes(engine::Vec3 vector) const;

    bool IsMoving() const final { return isGrounded && HasInput() && !hasWallObstacle; }
    bool IsGrounded() const final { return isGrounded; }
    bool IsCrouched() const final { return isCrouched; }
    bool IsJumped() const override { return pendingJump.has_value(); }
    bool HasWallObstacle() const { return hasWallObstacle; }
    bool HasRoofObstacle() const { return hasRoofObstacle; }
    float GetSpeed() const final { return currentSpeed; }
    engine::Vec3 GetMovementDirection() const final { return movementDirection; }
    /// Normalised, unless the locomotion is `Custom`.
    engine::Vec2 GetMovementInput() const final { return inputVector; }
    float GetHorizontalInput() const final { return inputVector.x; }
    float GetVerticalInput() const final { return inputVector.y; }
    LocomotionType GetLocomotionType() const { return locomotionType; }
    /// Of a character body's last move; a rigid body has none.
    engine::CollisionFlags GetCollisionFlags() const { return collisionFlags; }

    ControllerState GetState() const final { return controllerState; }
    bool CompareState(ControllerState state) const final { return controllerState == state; }
    bool HasState(ControllerState state) const final { return HasAny(controllerState, state); }
    ControllerState GetControllerState() const { return controllerState; }
    /// Until the next frame of `Movement` locomotion; `Custom` leaves it as it is. `Climbing` lasts for as long as the
    /// body moves on the ground.
    void SetControllerState(ControllerState value) { controllerState = value; }

    engine::Ref<FPCameraControl> GetCameraControl() const final { return cameraControl.get(); }
    /// Only stores it: initialising and enabling it is up to the caller.
    void SetCameraControl(std::unique_ptr<FPCameraControl> value) { cameraControl = std::move(value); }

    MovementType GetMovementType() const { return gait.defaultSpeed; }
    void SetMovementType(MovementType value) { gait.defaultSpeed = value; }
    float GetWalkSpeed() const final { return walkSpeed; }
    void SetWalkSpeed(float value) final { walkSpeed = value; }
    float GetRunSpeed() const final { return gait.runSpeed; }
    void SetRunSpeed(float value) final { gait.runSpeed = value; }
    float GetSprintSpeed() const final { return gait.sprintSpeed; }
    void SetSprintSpeed(float value) final { gait.sprintSpeed = value; }
    float GetCrouchSpeed() const final { return gait.crouchSpeed; }
    void SetCrouchSpeed(float value) { gait.crouchSpeed = value; }
    float GetZoomSpeed() const { return gait.zoomSpeed; }
    void SetZoomSpeed(float value) { gait.zoomSpeed = value; }
    float GetCrouchZoomSpeed() const { return gait.crouchZoomSpeed; }
    void SetCrouchZoomSpeed(float value) { gait.crouchZoomSpeed = value; }
    AccelerationDirection GetAccelerationDirection() const { return gait.accelerationDirection; }
    void SetAccelerationDirection(AccelerationDirection value) { gait.accelerationDirection = value; }
    float GetRunVelocityThreshold() const { return gait.runVelocityThreshold; }
    void SetRunVelocityThreshold(float value) { gait.runVelocityThreshold = value; }
    float GetSprintVelocityThreshold() const { return gait.sprintVelocityThreshold; }
    void SetSprintVelocityThreshold(float value) { gait.sprintVelocityThreshold = value; }
    const engine::Curve& GetAccelerationCurve() const { return gait.accelerationCurve; }
    void SetAccelerationCurve(engine::Curve value) { gait.accelerationCurve = std::move(value); }
    // Beware of the Cyrillic letter in these four names: see `IControllerSpeed`.
    float GetBackwardSpeedPerсent() const final { return gait.backwardSpeedPercent; }
    void SetBackwardSpeedPerсent(float value) final { gait.backwardSpeedPercent = value; }
    float GetSideSpeedPerсent() const final { return gait.sideSpeedPercent; }
    void SetSideSpeedPerсent(float value) final { gait.sideSpeedPercent = value; }

    float GetJumpForce() const { return jumps.jumpForce; }
    void SetJumpForce(float value) { jumps.jumpForce = value; }
    int GetJumpCount() const { return jumps.jumpCount; }
    void SetJumpCount(int value) { jumps.jumpCount = value; }
    bool JumpInAir() const { return jumps.jumpInAir; }
    void JumpInAir(bool value) { jumps.jumpInAir = value; }
    bool AirControl() const final { return airControl; }
    void AirControl(bool value) final { airControl = value; }
    float GetInAirControlPersent() const { return airControlPersent; }
    void SetInAirControlPersent(float value) { airControlPersent = value; }
    float GetGravityMultiplier() const final { return gravityMultiplier; }
    void SetGravityMultiplier(float value) { gravityMultiplier = value; }

    InputHandleType GetCrouchHandleType() const { return crouchActionType; }
    void SetCrouchHandleType(InputHandleType value) { crouchActionType = value; }
    float GetCrouchHeightPercent() const { return crouchHeightPercent; }
    void SetCrouchHeightPercent(float value) { crouchHeightPercent = value; }
    float GetCrouchDuration() const { return crouchDuration; }
    void SetCrouchDuration(float value) { crouchDuration = value; }
    const engine::Curve& GetCrouchCurve() const { return crouchCurve; }
    void SetCrouchCurve(engine::Curve value) { crouchCurve = std::move(value); }

    engine::LayerMask GetGroundCullingLayer() const { return groundCullingLayer; }
    void SetGroundCullingLayer(engine::LayerMask value) { groundCullingLayer = value; }
    float GetGroundCheckRadius() const { return groundCheckRadius; }
    void SetGroundCheckRadius(float value) { groundCheckRadius = value; }
    engine::LayerMask GetRoofCullingLayer() const { return roofCullingLayer; }
    void SetRoofCullingLayer(engine::LayerMask value) { roofCullingLayer = value; }
    float GetRoofCheckRadius() const { return roofCheckRadius; }
    void SetRoofCheckRadius(float value) { roofCheckRadius = value; }
    engine::LayerMask GetWallCullingLayer() const { return wallCullingLayer; }
    void SetWallCullingLayer(engine::LayerMask value) { wallCullingLayer = value; }
    float GetWallCheckRange() const { return wallCheckRange; }
    void SetWallCheckRange(float value) { wallCheckRange = value; }
    float GetWallCheckRadius() const { return wallCheckRadius; }
    void SetWallCheckRadius(float value) { wallCheckRadius = value; }

    float GetSmoothInputSpeed() const { return smoothInputSpeed; }
    void SetSmoothInputSpeed(float value) { smoothInputSpeed = value; }
    float GetSmoothVelocitySpeed() const { return smoothVelocitySpeed; }
    void SetSmoothVelocitySpeed(float value) { smoothVelocitySpeed = value; }
    float GetSmoothFinalDirectionSpeed() const { return smoothFinalDirectionSpeed; }
    void SetSmoothFinalDirectionSpeed(float value) { smoothFinalDirectionSpeed = value; }
    float GetSmoothInputMagnitudeSpeed() const { return smoothInputMagnitudeSpeed; }
    void SetSmoothInputMagnitudeSpeed(float value) { smoothInputMagnitudeSpeed = value; }
    bool CameraControlEnabled() const { return cameraControlEnabled; }
    void CameraControlEnabled(bool value) { cameraControlEnabled = value; }

protected:
    /// The vertical speed of an airborne body that has its head at a roof, in metres per second.
    static constexpr float ROOF_BREAK_FORCE = -10.0f;

    explicit FPController(float groundCheckRadius) : groundCheckRadius(groundCheckRadius) {}

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    // What differs between the bodies.
    virtual engine::CapsuleCollider& Capsule() const = 0;
    /// How far above the object's origin the capsule ends, in metres.
    virtual float FootClearance() const { return 0.0f; }
    virtual void ReadInput() = 0;
    virtual void CheckGrounded() = 0;
    virtual void CalculateMoveVector() = 0;
    virtual void ApplyGravity() = 0;
    virtual void ApplyMovement(engine::Vec3 velocity) = 0;
    /// Where the roof is looked for, in the world.
    virtual engine::Vec3 Crown() const = 0;

    /// Keeps the player's own colliders out of the ground, roof and wall checks: the rigid body from its creation, the
    /// character body from its start.
    void ExcludePlayerLayer();
    /// Runs in each frame once the input is read, whatever the locomotion.
    virtual void Sense() {}
    /// One frame of `Movement` locomotion. It leaves the result in `moveVector`.
    virtual void UpdateMovement();
    virtual void SmoothingInputProcessing();
    virtual void SmoothingSpeedProcessing();
    virtual void SmoothingDirectionProcessing();
    virtual void SmoothingInputMagnitudeProcessing();
    virtual void CalculateDirection();
    virtual void CalculateSpeed();
    virtual void CalculateControllerState();
    virtual bool CanAccelerate() const;
    virtual void CheckWallObstacle();
    virtual void CheckRoofObstacle();
    virtual engine::Routine CrouchProcessing(bool crouch);
    virtual void RegisterInputActions();
    virtual void RemoveInputActions();

    /// Points the move vector where the input wishes: at once on the ground, unless a wall is ahead; in the air only
    /// with `airControl`, and gradually. True if the vector was made anew.
    bool Steer(bool onGround);
    /// Adds a frame's gravity to the move vector, or rebounds from a roof.
    void Fall();
    /// Puts a requested jump into the move vector, and forgets the request.
    void JumpHandler();
    void RaiseMove();
    bool HasInput() const { return !engine::IsZero(inputVector); }
    /// The capsule's centre in the world.
    engine::Vec3 WorldCenter() const;
    float StandingHeight() const { return defaultBounds.height; }

    engine::Vec2 inputVector;
    engine::Vec3 moveVector; ///< The velocity to hand to the body.
    engine::Hit groundHitInfo;
    bool isGrounded = false;
    engine::CollisionFlags collisionFlags = engine::CollisionFlags::None;
    std::optional<ControllerSystems::JumpRequest> pendingJump;

private:
    struct OlderGait : ControllerSystems::Gait {
        static void Describe(engine::TypeBuilder<OlderGait>& type) { DescribeAs(type, "movementType"); }
    };

    ControllerSystems::BodyBounds BoundsOfHeight(float height) const;
    ControllerSystems::Stance GetStance() const;
    void GroundedCallbackHandler();
    void OnJumpAction();
    void OnCrouchAction(const engine::InputContext& input);
    void OnSprintAction(const engine::InputContext& input);
    void OnLightWalkAction(const engine::InputContext& input);

    OlderGait gait;
    float walkSpeed = 5.5f; ///< Metres per second.
    ControllerSystems::JumpRules jumps;
    bool airControl = false;
    float airControlPersent = 1.0f; ///< How fast the movement follows the input in the air, per second.
    float gravityMultiplier = 2.0f;

    InputHandleType crouchActionType = InputHandleType::Hold;
    float crouchHeightPercent = 0.6f; ///< Of the standing height. Read once, at the start.
    float crouchDuration = 0.5f;      ///< Seconds.
    engine::Curve crouchCurve = engine::Curve::EaseInOut(0, 0, 1, 1);

    engine::LayerMask groundCullingLayer{1};
    float groundCheckRadius;
    engine::LayerMask roofCullingLayer{1};
    float roofCheckRadius = 0.1f;
    engine::LayerMask wallCullingLayer{1};
    float wallCheckRange = 0.1f;  ///< How far the wall ray reaches beyond the capsule.
    float wallCheckRadius = 0.1f; ///< Stored only.

    // Rates per second.
    float smoothInputSpeed = 10.0f;
    float smoothVelocitySpeed = 10.0f;
    float smoothFinalDirectionSpeed = 20.0f;
    float smoothInputMagnitudeSpeed = 5.0f;

    std::unique_ptr<FPCameraControl> cameraControl; ///< Required.
    bool cameraControlEnabled = true;               ///< Stored only.
    ControllerState controllerState = ControllerState::Idle;
    LocomotionType locomotionType = LocomotionType::Movement;

    engine::Vec2 smoothInputVector;
    float smoothInputVectorMagnitude = 0.0f;
    engine::Vec3 movementDirection;
    engine::Vec3 smoothFinalMoveDirection;
    float currentSpeed = 0.0f;
    float smoothCurrentSpeed = 0.0f;
    float finalSmoothCurrentSpeed = 0.0f; ///< The same, bent along the curve while sprinting.

    ControllerSystems::BodyBounds defaultBounds;
    ControllerSystems::BodyBounds crouchBounds;
    float defaultCameraHeight = 0.0f;
    float crouchCameraHeight = 0.0f;
    std::optional<CoreModules::CoroutineObject<bool>> crouchCoroutineObject; ///< None before the start.

    bool previouslyGrounded = false;
    bool isCrouched = false;
    bool isSprint = false;
    bool isLightWalk = false;
    bool hasWallObstacle = false;
    bool hasRoofObstacle = false;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
