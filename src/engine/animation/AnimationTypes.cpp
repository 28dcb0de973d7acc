/*
 * Registers the animation classes, from clips and controllers to the camera shaker, in one call,
 * which `RegisterEngineTypes` makes as its last step.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/animation/humanoid/RagdollBlender.h"
#include "engine/animation/shakes/CameraShaker.h"
#include "engine/animation/tweens/TweenPlayer.h"

namespace engine {

void RegisterAnimationTypes() {
    RegisterTypes<AnimationClip, AnimationController, Animator, ClipPlayer, TimelineDirector, RagdollBlender,
                  TweenPlayer, CameraShaker>();
}

} // namespace engine
