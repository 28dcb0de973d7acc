#pragma once

#include "engine/Engine.h"

namespace engine {
class TrailRenderer;
}

namespace TarnwickFPSRuntime::SystemModules {

/// Erases the trail on its object when the pool object at or above it goes back, so that reuse draws no streak.
class ShellTrailDisposer final : public engine::Component {
private:
    void OnCreate() override;
    void ClearTrail();

    engine::Ref<engine::TrailRenderer> trail;
};

} // namespace TarnwickFPSRuntime::SystemModules
