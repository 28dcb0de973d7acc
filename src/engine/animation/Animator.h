#pragma once

#include "engine/animation/AnimationController.h"
#include "engine/animation/humanoid/HumanoidRig.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class LayerPlayback;
class PoseBinding;
struct PlaybackNotice;

/// Inherited by a component beside an animator that moves the object itself. While it is enabled, the animator
/// calls it each frame in place of applying root motion.
class RootMotionListener {
public:
    virtual void OnRootMotion() = 0;

protected:
    ~RootMotionListener() = default;
};

/// Inherited by a component beside an animator that sets goals and the look. While it is enabled, it is called each
/// frame, after the pose is written, for every layer that asks for a pass.
class IkListener {
public:
    virtual void OnIkPass(int layer) = 0;

protected:
    ~IkListener() = default;
};

/// Plays a controller on its object and the descendants, after the updates and before the late updates, drawn or not.
///
/// Unknown states, parameters and layers are harmless. Disabling it freezes it and leaves the pose to others;
/// deactivating its object sends it back to the first states and parameter values.
class Animator : public Component {
public:
    /// As a layer: the first one that has the state.
    static constexpr int AnyLayer = -1;

    static void Describe(TypeBuilder<Animator>& type);

    Animator();
    ~Animator() override;

    Ref<AnimationController> Controller() const { return controller; }
    /// Starts afresh, with the present pose as the rest pose. A controller made in code must outlive the animator.
    void SetController(Ref<AnimationController> value);
    /// 1 by default, never negative.
    float Speed() const { return std::max(speed, 0.0f); }
    void SetSpeed(float value);
    /// Whether clips' events make their calls. On by default.
    bool FiresEvents() const { return fireEvents; }
    void SetFireEvents(bool value) { fireEvents = value; }

    /// Jumps to the start of a state, given by short name or full path.
    void Play(AnimationName state, int layer = AnyLayer) { CrossFade(state, 0.0f, layer); }
    /// Blends to a state over `seconds`, starting it `startTime` seconds in. Asking for the state that is playing
    /// starts it again.
    void CrossFade(AnimationName state, float seconds, int layer = AnyLayer, float startTime = 0.0f);
    bool HasState(AnimationName state, int layer = AnyLayer) const;
    /// The state that is playing or being faded to; all zero for an unknown layer.
    StateInfo CurrentState(int layer = 0) const;
    bool IsFading(int layer = 0) const;

    bool HasParameter(AnimationName name) const;
    float GetFloat(AnimationName name) const;
    int GetInt(AnimationName name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(AnimationName name) const { return GetFloat(name) != 0.0f; }
    void SetFloat(AnimationName name, float value);
    void SetInt(AnimationName name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(AnimationName name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// A trigger stays set until a transition uses it.
    void SetTrigger(AnimationName name) { SetBool(name, true); }
    void ResetTrigger(AnimationName name) { SetBool(name, false); }

    /// Whether the clips' root motion moves the object. Off by default.
    bool AppliesRootMotion() const { return applyRootMotion; }
    void SetApplyRootMotion(bool value) { applyRootMotion = value; }
    /// Where this frame's root motion leads, in the world.
    Vec3 RootPosition() const { return rootPosition; }
    Quat RootRotation() const { return rootRotation; }
    /// Of the root motion, in the world, per second.
    Vec3 Velocity() const { return velocity; }

    /// Empty if the figure has no such bone.
    Ref<Transform> Bone(HumanBone bone);
    /// For an `IkListener` to read and write.
    IkGoal& Goal(Limb limb) { return rig.Goal(limb); }
    /// For an `IkListener`: turns the figure towards a point in the world, in this pass.
    void LookAt(Vec3 point, const LookWeights& weights = {}) { rig.LookAt(point, weights); }

    /// While off, it plays on but moves no transform, so that physics can. On by default.
    void SetMovesTransforms(bool value) { movesTransforms = value; }
    /// The local rotation that the animation gives `bone`, if it drives it.
    std::optional<Quat> AnimatedRotation(const Transform& bone) const;

    /// Calls a described method without parameters on every component of its object that has one of that name.
    void Notify(std::string_view method);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSchedule;

    void PlayNamed(const std::string& state) { Play(state); }
    void SetNamedTrigger(const std::string& name) { SetTrigger(name); }

    void Bind();
    void Rewind();
    void Advance();
    void BlendPose();
    void DeliverNotices();
    void FindListeners();
    void MoveRoot(float deltaTime, float rate);
    void RunIkPasses();

    Ref<AnimationController> controller;
    float speed = 1.0f;
    bool applyRootMotion = false;
    bool fireEvents = true;
    bool unscaledTime = false; ///< Plays on while the game is paused.
    HumanoidRig::Overrides bones;

    bool bound = false;
    bool scheduled = false;
    bool movesTransforms = true;
    std::vector<float> parameters;
    std::vector<LayerPlayback> layers;
    std::vector<PlaybackNotice> notices;
    std::shared_ptr<PoseBinding> pose; ///< Shared with a write in progress, whose hooks may change the controller.
    HumanoidRig rig;
    Vec3 rootPosition;
    Quat rootRotation;
    Vec3 velocity;

    ObjectId newestSibling = 0; ///< When this changes, the listeners are looked up again.
    std::vector<std::pair<Ref<Component>, RootMotionListener*>> rootMotionListeners;
    std::vector<std::pair<Ref<Component>, IkListener*>> ikListeners;
};

} // namespace engine
