/*
 * Plays a controller's layers on an object and its children. `Bind` builds the playback state once
 * per controller, and calls that need it early bind first. Each frame the schedule calls
 * `Advance`, which moves the layers on, writes the blended pose, delivers the notices queued
 * meanwhile, and then handles root motion and inverse kinematics. The notice list is shared by all
 * these steps and emptied after each delivery. Callbacks may deactivate the object at any of these
 * points, so the later steps check again.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/playback/LayerPlayback.h"
#include "engine/animation/playback/PoseBinding.h"
#include "engine/frame/World.h"

#include <algorithm>

namespace engine {

/// Advances the running animators once a frame, in the order in which they were enabled.
class AnimatorSchedule final : public Object {
public:
    AnimatorSchedule() { World::On(Phase::Animation).Add(this, &AnimatorSchedule::AdvanceAll); }

    void Add(Animator& animator) {
        // A disabled animator stays listed until the end of the next round. The flag keeps one
        // that is switched off and on in between from being listed, and so advanced, twice.
        if (!std::exchange(animator.scheduled, true)) {
            animators.emplace_back(animator);
        }
    }

private:
    void AdvanceAll() {
        // By index: an animator that a clip or an event switches on is posed in the same frame.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            Animator* animator = animators[i].Get();
            if (animator != nullptr && animator->IsActiveAndEnabled()) {
                Guarded(*animator, [&] { animator->Advance(); });
            }
        }
        // Entries are removed only after the loop, so its indexes hold. Clearing the flag of a
        // dropped animator lets its next `OnEnable` add it again.
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            if (animator) {
                animator->scheduled = animator->IsActiveAndEnabled();
            }
            return !animator || !animator->scheduled;
        });
    }

    std::vector<Ref<Animator>> animators;
};

namespace {

template <class Listener>
using Listeners = std::vector<std::pair<Ref<Component>, Listener*>>;

// The listener pointer cannot tell whether its component still exists, so the component's
// reference is kept beside it for `CallEnabled` to test.
template <class Listener>
void Collect(const SceneObject& object, Listeners<Listener>& listeners) {
    listeners.clear();
    for (const auto& component : object.Components()) {
        if (auto* listener = dynamic_cast<Listener*>(component.get())) {
            listeners.emplace_back(component.get(), listener);
        }
    }
}

/// True if any of them was enabled, and so called.
template <class Listener, class Call>
bool CallEnabled(const Listeners<Listener>& listeners, Call call) {
    bool called = false;
    for (const auto& [component, listener] : listeners) {
        // Tested right before each call, because an earlier listener may have disabled or
        // destroyed this one.
        if (component && component->IsActiveAndEnabled()) {
            Guarded(*component, [&] { call(*listener); });
            called = true;
        }
    }
    return called;
}

bool IsAsked(int layer, std::size_t index) {
    return layer == Animator::AnyLayer || layer == static_cast<int>(index);
}

} // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("fireEvents", &Animator::fireEvents)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Field("bones", &Animator::bones)
        .Method("Play", &Animator::PlayNamed)
        .Method("SetTrigger", &Animator::SetNamedTrigger)
        .Method("SetSpeed", &Animator::SetSpeed);
}

// Defaulted here, where the headers of `LayerPlayback` and `PoseBinding` are included: destroying
// the layer list needs the complete type.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnCreate() {
    Bind();
}

void Animator::OnEnable() {
    Service<AnimatorSchedule>().Add(*this);
}

void Animator::OnDisable() {
    // If the component is still enabled, its object was deactivated. Only then does playback start
    // over; switching off just the component keeps its states and parameters for later.
    const bool deactivated = IsEnabled();
    if (deactivated) {
        Rewind();
    }
}

void Animator::SetController(Ref<AnimationController> value) {
    controller = value;
    // Without this `Bind` would return at once and keep the old controller's layers and pose.
    bound = false;
    Bind();
}

void Animator::SetSpeed(float value) {
    speed = std::max(value, 0.0f);
}

void Animator::Bind() {
    // The flag is set before the work, so a call that leads back here while binding returns at
    // once.
    if (std::exchange(bound, true)) {
        return;
    }
    // Comes before the controller test, so that `Bone` also works on an animator without a
    // controller.
    rig.Bind(GetTransform(), bones);
    layers.clear();
    pose.reset();
    if (!controller) {
        return;
    }

    // What the clips' events name, such as the sounds that they play, is loaded now rather than on the first call.
    for (const Ref<AnimationClip>& clip : controller->Clips()) {
        for (const ClipEvent& event : clip ? clip->Events() : std::span<const ClipEvent>()) {
            event.Prepare(GetObject());
        }
    }
    // One value for each controller parameter, in the same order, so an index from `FindParameter`
    // serves both lists. The size is settled before the layers are given the list.
    parameters.resize(controller->Parameters().size());
    for (int i = 0; i < std::ssize(controller->Layers()); ++i) {
        layers.emplace_back(*controller, i, parameters);
    }
    constexpr std::size_t UsualNoticeCount = 8;
    notices.reserve(UsualNoticeCount);
    // Resizing keeps values from an earlier controller; this replaces them all with the initial
    // ones.
    Rewind();

    pose = std::make_shared<PoseBinding>(GetTransform(), controller->Channels());
    // Goals and ragdolls move bones that no clip may key, and those must come back too.
    for (int i = 0; rig.Bone(HumanBone::Hips) && i < static_cast<int>(HumanBone::Count); ++i) {
        // Single bones may be missing and are skipped, but without hips the loop condition leaves
        // out the whole rig.
        if (const Ref<Transform> bone = rig.Bone(static_cast<HumanBone>(i))) {
            pose->Include(*bone);
        }
    }
}

void Animator::Rewind() {
    for (std::size_t i = 0; controller && i < parameters.size(); ++i) {
        parameters[i] = controller->Parameters()[i].initial;
    }
    for (LayerPlayback& layer : layers) {
        layer.Rewind();
    }
    // Emptying the list also ends a `DeliverNotices` loop that is under way when a callback
    // deactivates the object.
    notices.clear();
    velocity = {};
}

// The first layer asked that knows the state takes the fade, and the others play on. An unknown
// state changes nothing.
void Animator::CrossFade(AnimationName state, float seconds, int layer, float startTime) {
    Bind();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int node = layers[i].Definition().FindState(state);
        if (IsAsked(layer, i) && node != AnimationController::None) {
            layers[i].CrossFade(node, seconds, startTime);
            return;
        }
    }
}

bool Animator::HasState(AnimationName state, int layer) const {
    // Reads the controller rather than the playback layers, so the answer is right before binding
    // too.
    for (std::size_t i = 0; controller && i < controller->Layers().size(); ++i) {
        if (IsAsked(layer, i) && controller->Layers()[i].FindState(state) != AnimationController::None) {
            return true;
        }
    }
    return false;
}

StateInfo Animator::CurrentState(int layer) const {
    return layer >= 0 && layer < std::ssize(layers) ? layers[layer].Current() : StateInfo{};
}

bool Animator::IsFading(int layer) const {
    return layer >= 0 && layer < std::ssize(layers) && layers[layer].IsFading();
}

bool Animator::HasParameter(AnimationName name) const {
    return controller && controller->FindParameter(name) != AnimationController::None;
}

float Animator::GetFloat(AnimationName name) const {
    if (!HasParameter(name)) {
        return 0.0f;
    }
    const int index = controller->FindParameter(name);
    // A const getter cannot bind, so until then it answers with the value that binding would set.
    return bound ? parameters[index] : controller->Parameters()[index].initial;
}

void Animator::SetFloat(AnimationName name, float value) {
    // Binding later would rewind the parameters and lose the value set here. A NaN or infinite
    // value is ignored below, and the old one stays.
    Bind();
    const int index = controller ? controller->FindParameter(name) : AnimationController::None;
    if (index != AnimationController::None && std::isfinite(value)) {
        parameters[index] = value;
    }
}

Ref<Transform> Animator::Bone(HumanBone bone) {
    Bind();
    return rig.Bone(bone);
}

std::optional<Quat> Animator::AnimatedRotation(const Transform& bone) const {
    return pose ? pose->RotationOf(bone) : std::nullopt;
}

void Animator::Notify(std::string_view method) {
    const auto& components = GetObject().Components();
    // The count is taken up front, so components that a call appends are not notified in this
    // round. The index stays valid if the list reallocates.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& receiver = *components[i];
        if (const MethodInfo* found = receiver.Type().FindMethod(method, 0)) {
            Guarded(receiver, [&] { found->invoke(&receiver, {}); });
        }
    }
}

void Animator::Advance() {
    // Unscaled time is capped here so that one long frame does not make the animation leap.
    const float deltaTime = unscaledTime ? std::min(Time::UnscaledDelta(), Time::MaxFrameTime) : Time::Delta();
    // Data can set `speed` without passing through `SetSpeed`, so a negative value is clamped here
    // as well.
    const float rate = std::max(speed, 0.0f);
    for (LayerPlayback& layer : layers) {
        layer.Advance(deltaTime * rate, notices);
    }
    BlendPose();
    DeliverNotices();
    // A notice just delivered may have switched this animator off, and then the root and the bones
    // are left alone.
    if (IsActiveAndEnabled()) {
        FindListeners();
        MoveRoot(deltaTime, rate);
        RunIkPasses();
    }
}

void Animator::BlendPose() {
    // This copy keeps the binding alive until the writes are done, even if one of them leads to a
    // new controller and so resets `pose`.
    const std::shared_ptr<PoseBinding> writing = pose;
    if (!writing) {
        return;
    }
    writing->Begin();
    for (const LayerPlayback& layer : layers) {
        layer.AddTo(*writing);
    }
    // With this off the bones stay put, while the other animated properties are still written.
    if (movesTransforms) {
        writing->WriteTransforms();
    }
    writing->WriteProperties();
}

void Animator::DeliverNotices() {
    // By index and by value: a call that deactivates the object empties the list.
    for (std::size_t i = 0; i < notices.size(); ++i) {
        const PlaybackNotice notice = notices[i];
        if (const auto* stateCall = std::get_if<PlaybackNotice::StateCallback>(&notice.call)) {
            Guarded(*this, [&] { (notice.behaviour->**stateCall)(*this, notice.state); });
        } else if (const auto* groupCall = std::get_if<PlaybackNotice::GroupCallback>(&notice.call)) {
            Guarded(*this, [&] { (notice.behaviour->**groupCall)(*this); });
        } else if (fireEvents) {
            // With `fireEvents` off, clip events are dropped, not postponed, as the list is
            // cleared below. Behaviours are told either way.
            std::get<const ClipEvent*>(notice.call)->Fire(GetObject(), notice.clipWeight);
        }
    }
    notices.clear();
}

void Animator::FindListeners() {
    // The last component's id serves as a cheap sign of change: the lists are collected anew only
    // when it differs. A listener removed from the middle goes unnoticed here, but `CallEnabled`
    // skips it by its empty reference.
    const ObjectId newest = GetObject().Components().back()->Id();
    if (std::exchange(newestSibling, newest) != newest) {
        Collect(GetObject(), rootMotionListeners);
        Collect(GetObject(), ikListeners);
    }
}

void Animator::MoveRoot(float deltaTime, float rate) {
    Transform& root = GetTransform();
    // Only the first layer moves the root; without layers the motion is zero.
    const auto motion = layers.empty() ? LayerPlayback::RootMotion{} : layers.front().CurrentRootMotion();
    const float turn = motion.turnRate * rate * deltaTime;
    // At scale 1, a clip moving 2 units a second with rate 1.5 gives a velocity of 3, and so a
    // step of 0.06 in a frame of 0.02 seconds.
    velocity = root.TransformDirection(motion.velocity * root.WorldScale()) * rate;
    rootPosition = root.Position() + velocity * deltaTime;
    rootRotation = turn == 0.0f ? root.Rotation() : root.Rotation() * AngleAxis(turn, Axis::Up);

    // The proposed pose is stored before this call, so listeners can work from it. They are called
    // even with `applyRootMotion` off, and one enabled listener is enough to replace the built-in
    // move, whatever it does.
    const bool replaced = CallEnabled(rootMotionListeners, [](RootMotionListener& each) { each.OnRootMotion(); });
    if (!replaced && applyRootMotion && movesTransforms && (turn != 0.0f || !IsZero(velocity))) {
        root.SetPose(rootPosition, rootRotation);
    }
    // Comes after the move, so behaviours find the root where this frame leaves it.
    for (const LayerPlayback& layer : layers) {
        layer.TellAll(&StateBehaviour::OnStateMove, notices);
    }
    DeliverNotices();
}

void Animator::RunIkPasses() {
    // The conditions are tested again for every layer, since the callbacks of one pass may
    // deactivate the object.
    for (int i = 0; i < std::ssize(layers) && movesTransforms && IsActiveAndEnabled(); ++i) {
        if (!layers[i].Definition().ik) {
            continue;
        }
        rig.BeginPass();
        layers[i].TellAll(&StateBehaviour::OnStateIK, notices);
        // Delivered within the pass, not at the end of the frame, so that what behaviours ask of
        // the rig is there before `Solve`. The listeners follow and can still change it.
        DeliverNotices();
        CallEnabled(ikListeners, [i](IkListener& each) { each.OnIkPass(i); });
        rig.Solve();
    }
}

} // namespace engine
