#pragma once

#include "engine/animation/Animator.h"

namespace engine {

/// An animator for crowds that need no controller: each of its clips is a state of the clip's name, and the first
/// plays until code calls `CrossFade`.
class ClipPlayer final : public Animator {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

private:
    void OnCreate() override;

    std::vector<Ref<AnimationClip>> clips;
    std::unique_ptr<AnimationController> states;
};

} // namespace engine
