/*
 * On creation, turns the clip list into a controller that it owns and starts the animator on it.
 */
#include "engine/animation/ClipPlayer.h"

namespace engine {

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Base<Animator>().Field("clips", &ClipPlayer::clips);
}

void ClipPlayer::OnCreate() {
    states = AnimationController::FromClips(clips);
    SetController(states.get());
}

} // namespace engine
