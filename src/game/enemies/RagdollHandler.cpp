/*
 * Plays the death of a body that has been put in a zombie's place: it books its own removal,
 * starts the death animation, releases the bones from it and shoves one of them away from the
 * player.
 */
#include "game/enemies/RagdollHandler.h"

#include "engine/animation/humanoid/RagdollBlender.h"
#include "engine/physics/RigidBody.h"
#include "game/enemies/EnemyAnimatorController.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/Utilities.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void RagdollHandler::Describe(TypeBuilder<RagdollHandler>& type) {
    type.Field("animatorController", &RagdollHandler::animatorController)
        .Field("rAnimator", &RagdollHandler::rAnimator)
        .Field("force", &RagdollHandler::force)
        .Field("blendTime", &RagdollHandler::blendTime)
        .Field("rbs", &RagdollHandler::rbs)
        .Field("doNotEnableRagdoll", &RagdollHandler::doNotEnableRagdoll)
        .Method("Action", &RagdollHandler::Action);
}

void RagdollHandler::OnStart() {
    // Booked first, so that the body goes even when the lack of bones ends this method early.
    Destroy(GetObject(), EnemyController::CorpseSeconds);
    animatorController->Death();
    if (rbs.empty()) {
        return;
    }
    // A bone that still follows the animation would ignore the push, so it is let go first.
    Action();
    // With three bones the index is 0, 1 or 2; the test above keeps the range from being empty.
    RigidBody& bone = *rbs[Random().Range(0, static_cast<int>(rbs.size()))];
    if (const Ref<Transform> player = Utilities::PlayerTransform()) {
        const Vec3 away = Normalized(bone.GetTransform().Position() - player->Position());
        bone.AddForce(away * force, ForceMode::VelocityChange);
    }
}

void RagdollHandler::Action() {
    if (!doNotEnableRagdoll) {
        rAnimator->SetPoseForce(0.1f);
        rAnimator->Release(1.0f, blendTime);
    }
}

} // namespace Gravelhorn::Scripts
