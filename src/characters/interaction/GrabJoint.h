#pragma once

#include "core/routines/CoroutineObject.h"
#include "engine/physics/Contacts.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Lets the rigid body on its object be carried: while connected, it steers for a point before the carrier.
class GrabJoint : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<GrabJoint>& type);

    /// It was pulled too far or left the world while carried, or it was hit too hard, carried or not. The carrier
    /// should disconnect it: a hard hit lets it fall without ending the connection.
    engine::Event<> OnBreakCallback;
    engine::Event<engine::Ref<engine::Transform>> OnConnectBodyCallback;
    engine::Event<> OnDisconectBodyCallback;

    /// Starts following `body`, unless it follows one already. If it is out of reach, it breaks within the call.
    virtual void ConnectBody(engine::Ref<engine::Transform> body);
    /// Lets it fall from where it is.
    virtual void DisconnectBody();
    bool IsConnected() const { return grabCoroutine.IsProcessing(); }

    /// A hard impact stops it dead, carried or not.
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Vec3 GetAnchor() const { return anchor; }
    void SetAnchor(engine::Vec3 value) { anchor = value; }
    float GetSmooth() const { return smooth; }
    void SetSmooth(float value) { smooth = value; }
    float GetBreakVelocity() const { return breakVelocity; }
    void SetBreakVelocity(float value) { breakVelocity = value; }
    float GetBreakDistance() const { return breakDistance; }
    void SetBreakDistance(float value) { breakDistance = value; }
    bool FreezeRotaion() const { return freezeRotaion; }
    void FreezeRotaion(bool value) { freezeRotaion = value; }
    engine::Vec3 GetCustomRotation() const { return customRotation; }
    void SetCustomRotation(engine::Vec3 value) { customRotation = value; }
    engine::Ref<engine::RigidBody> GetRigidbody() const { return rigidbody; }
    engine::Ref<engine::Collider> GetCollider() const { return collider; }

protected:
    void OnCreate() override;
    void OnDisable() override { BreakIfConnected(); }
    void OnDestroy() override { BreakIfConnected(); }

    virtual engine::Routine SavingConnection(engine::Ref<engine::Transform> body);
    virtual void ApplyGrabSettings();
    /// At rest, with gravity, and free to turn, however it was set up before.
    virtual void ApplyDefaultSettings();

private:
    void Break();
    void BreakIfConnected();

    engine::Vec3 anchor{-0.35f, -0.5f, 2.0f}; ///< Where it is carried, in the body's space.
    float smooth = 5.0f;                      ///< How fast it follows, per second.
    float breakVelocity = 15.0f;              ///< Of an impact, in metres per second.
    float breakDistance = 2.5f;               ///< Metres from the body's root.
    bool freezeRotaion = true;                ///< Keeps touches from spinning it while it is carried.
    engine::Vec3 customRotation;              ///< How it is carried: Euler degrees in the body's space.

    engine::Ref<engine::RigidBody> rigidbody;
    engine::Ref<engine::Collider> collider;
    CoreModules::CoroutineObject<engine::Ref<engine::Transform>> grabCoroutine{this};
};

} // namespace TarnwickFPSRuntime::SystemModules
