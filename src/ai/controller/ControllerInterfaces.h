#pragma once

#include "engine/Engine.h"

// What a controller offers, one facet at a time.

namespace TarnwickFPSRuntime::AIModules {

namespace Behaviour {
class AIBehaviour;
}

class IControllerVelocity {
public:
    virtual ~IControllerVelocity() = default;
    /// Metres per second, in the world.
    virtual engine::Vec3 GetVelocity() const = 0;
};

class IControllerOrientation {
public:
    virtual ~IControllerOrientation() = default;
    /// Whether the character turns the way it walks. While off, turning it is up to the behaviour.
    virtual void UpdateOrientation(bool value) = 0;
};

class IControllerDestination {
public:
    virtual ~IControllerDestination() = default;
    virtual void SetDestination(engine::Vec3 position) = 0;
    /// Also true without a destination; never for one that cannot be reached.
    virtual bool IsReachDestination() const = 0;
};

class IControllerMovement {
public:
    virtual ~IControllerMovement() = default;
    /// Halts the character, or lets it go on to its destination.
    virtual void IsMoving(bool value) = 0;
};

class IBehaviourCollections {
public:
    virtual ~IBehaviourCollections() = default;
    // Both in the order of the data.
    virtual std::vector<std::string> GetBehaviourNames() const = 0;
    virtual std::vector<engine::Ref<Behaviour::AIBehaviour>> GetBehaviours() const = 0;
};

} // namespace TarnwickFPSRuntime::AIModules
