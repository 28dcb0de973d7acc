/*
 * Searches an animator's clips one by one for an exact name match; a miss of whatever kind ends in
 * 0, which a clip of no length would also give.
 */
#include "core/utilities/AnimatorExtensions.h"

#include "engine/animation/Animator.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules::AnimatorExtensions {

float GetAnimationClipLength(Ref<Animator> animator, std::string_view name) {
    if (!animator || !animator->Controller()) {
        return 0.0f;
    }
    for (const Ref<AnimationClip>& clip : animator->Controller()->Clips()) {
        if (clip && clip->Name() == name) {
            return clip->Length();
        }
    }
    return 0.0f;
}

} // namespace TarnwickFPSRuntime::CoreModules::AnimatorExtensions
