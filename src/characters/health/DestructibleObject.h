#pragma once

#include "characters/health/ObjectHealth.h"

namespace engine {
class RigidBody;
}

namespace TarnwickFPSRuntime::SystemModules {

/// Holds the rigid bodies on it and its active descendants still, and lets them fall when it dies.
class DestructibleObject : public ObjectHealth {
public:
    static void Describe(engine::TypeBuilder<DestructibleObject>& type);

protected:
    void OnCreate() override;
    void OnDead() override { HoldPieces(false); }

private:
    void HoldPieces(bool hold);

    std::vector<engine::Ref<engine::RigidBody>> components;
};

} // namespace TarnwickFPSRuntime::SystemModules
