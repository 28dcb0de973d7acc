#pragma once

#include "engine/Engine.h"

namespace engine {
class RagdollBlender;
class RigidBody;
} // namespace engine

namespace Gravelhorn::Scripts {

class EnemyAnimatorController;

/// The body that takes a dead zombie's place. It is thrown away from the player, falls, and goes after three seconds.
class RagdollHandler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RagdollHandler>& type);

    /// Lets the figure go limp, unless `doNotEnableRagdoll`.
    void Action();

private:
    void OnStart() override;

    engine::Ref<EnemyAnimatorController> animatorController;
    engine::Ref<engine::RagdollBlender> rAnimator;
    float force = 50.0f;                             ///< Metres per second, given to one bone.
    float blendTime = 0.2f;                          ///< Seconds until the muscles are slack.
    std::vector<engine::Ref<engine::RigidBody>> rbs; ///< The bones that the push may pick. With none it only animates.
    bool doNotEnableRagdoll = false;
};

} // namespace Gravelhorn::Scripts
