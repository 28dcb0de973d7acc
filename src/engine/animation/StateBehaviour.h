#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationName.h"

namespace engine {

class Animator;

/// A state as one layer of an animator plays it.
struct StateInfo {
    int nameHash = 0; ///< Of its short name, "Idle".
    int pathHash = 0; ///< Of its full path, "Base Layer.Zoom.Idle".
    int layer = 0;
    float length = 0.0f;   ///< Seconds that one round takes at the state's speed.
    float progress = 0.0f; ///< Rounds played so far: 0.5 is half-way through the first.

    /// By short name or full path.
    bool Is(AnimationName name) const { return name.hash == nameHash || name.hash == pathHash; }
};

/// Code that a controller attaches to a state, or to a group and so to all states in it. One instance serves every
/// animator that plays the controller, so it keeps nothing about any one of them.
class StateBehaviour : public Object {
public:
    static void Describe(TypeBuilder<StateBehaviour>&) {}

    /// The state has begun to fade in.
    virtual void OnStateEnter(Animator&, const StateInfo&) {}
    /// Each frame between entry and exit.
    virtual void OnStateUpdate(Animator&, const StateInfo&) {}
    /// The state has faded out.
    virtual void OnStateExit(Animator&, const StateInfo&) {}
    /// Each frame, after root motion.
    virtual void OnStateMove(Animator&, const StateInfo&) {}
    /// In each inverse-kinematics pass of the state's layer.
    virtual void OnStateIK(Animator&, const StateInfo&) {}
    /// On a group: a state in it follows one outside it.
    virtual void OnStateMachineEnter(Animator&) {}
    /// On a group: a state outside it follows one in it.
    virtual void OnStateMachineExit(Animator&) {}
};

} // namespace engine
