#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::CoreModules {

/// An AI controller's figures at one moment.
struct AgentStats {
    engine::Vec3 velocity;
    std::string activeBehaviourName; ///< Empty before its first behaviour.
};

/// An AI controller, as the stats overlay sees it.
class IAgentStats {
public:
    virtual ~IAgentStats() = default;
    virtual AgentStats GetAgentStats() const = 0;
};

} // namespace TarnwickFPSRuntime::CoreModules
