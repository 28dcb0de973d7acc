#pragma once

#include "characters/legacy/FPCharacterController.h"
#include "characters/legacy/InteractiveLadder.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

/// Says how a body is to move while its controller's locomotion is `Custom`. The controller never asks: a driver does.
/// @deprecated
class CustomLocomotion : public engine::Object {
public:
    virtual void Initialize(engine::Ref<FPCharacterController> value) { controller = value; }
    /// Metres per second.
    virtual float CalculateSpeed() const = 0;
    virtual engine::Vec3 CalculateDirection(engine::Vec2 smoothInputVector) const = 0;
    virtual engine::Vec3 CalculateMoveVector(engine::Vec3 /*currentMoveVector*/, engine::Vec3 nextMoveVector) const {
        return nextMoveVector;
    }
    virtual bool UseGravity() const { return false; }
    virtual bool CheckGround() const { return false; }

protected:
    engine::Ref<FPCharacterController> controller;
};

/// The way up a ladder.
/// @deprecated
class LadderClimbLocomotion : public CustomLocomotion {
public:
    enum class ClimbDirection {
        Vertical, ///< Forward input climbs toward the top, and the body is drawn in line with it.
        Free      ///< Input goes along the world's x and y.
    };
    friend engine::EnumNames NamesOf(ClimbDirection) { return "Vertical Free"; }

    static void Describe(engine::TypeBuilder<LadderClimbLocomotion>& type);

    void SetLadder(engine::Ref<InteractiveLadder> value, engine::Ref<engine::Collider> collider);
    float CalculateSpeed() const override { return speed; }
    engine::Vec3 CalculateDirection(engine::Vec2 smoothInputVector) const override;
    /// Where the climb ends; the controller's own position if there is no ladder.
    engine::Vec3 GetTargetPosition() const;

private:
    engine::Vec3 LadderTop() const;

    ClimbDirection climbDirection = ClimbDirection::Vertical;
    float speed = 1.25f;
    float offset = 0.25f; ///< How far behind the ladder's top the climb ends, in metres.

    engine::Ref<InteractiveLadder> ladder;
    engine::Ref<engine::Collider> ladderCollider;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
