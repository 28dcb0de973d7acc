#pragma once

#include "engine/animation/shakes/Shake.h"

#include <vector>

namespace engine {

/// Adds the sum of its shakes to its transform's local pose, and leaves the pose as it was when they have ended.
class CameraShaker final : public Component {
public:
    static void Describe(TypeBuilder<CameraShaker>& type);

    /// Starts a shake. A disabled shaker ignores it.
    void RegisterShake(Shake shake);
    int ShakeCount() const { return static_cast<int>(shakes.size()); }

private:
    struct LocalPose {
        Vec3 position;
        Quat rotation;
    };

    void OnUpdate() override;
    void OnDisable() override;
    void Displace(const Displacement& displacement);

    float strengthMultiplier = 1.0f;

    std::vector<Shake> shakes;
    LocalPose steady; ///< The pose without shakes.
    LocalPose shaken; ///< The pose last written. Any other was set from outside, and is the new steady one.
};

} // namespace engine
