#pragma once

#include "engine/animation/AnimationController.h"

#include <array>
#include <span>
#include <variant>
#include <vector>

namespace engine {

class PoseBinding;

/// A call into game code. Layers only list them, and the animator makes them when no layer is in mid-change.
struct PlaybackNotice {
    using StateCallback = void (StateBehaviour::*)(Animator&, const StateInfo&);
    using GroupCallback = void (StateBehaviour::*)(Animator&);

    std::variant<const ClipEvent*, StateCallback, GroupCallback> call;
    float clipWeight = 0.0f;
    StateBehaviour* behaviour = nullptr;
    StateInfo state;
};

/// Where one animator stands in one layer of its controller: the current state, and those that are still fading out.
class LayerPlayback {
public:
    using Notices = std::vector<PlaybackNotice>;

    /// Root motion per second of animation, in the object's own axes.
    struct RootMotion {
        Vec3 velocity;
        float turnRate = 0.0f;
    };

    /// `parameters` are the animator's values, which stay where they are.
    LayerPlayback(const AnimationController& controller, int index, std::span<float> parameters);

    const AnimationController::Layer& Definition() const { return *layer; }
    StateInfo Current() const { return InfoOf(states.back()); }
    bool IsFading() const { return states.size() > 1; }

    void Rewind();
    void CrossFade(int node, float seconds, float startTime);
    void Advance(float deltaTime, Notices& notices);
    /// Lists `callback` for the behaviours of every playing state.
    void TellAll(PlaybackNotice::StateCallback callback, Notices& notices) const;
    void AddTo(PoseBinding& pose) const;
    RootMotion CurrentRootMotion() const;

private:
    using Transition = AnimationController::Transition;

    /// More cross-fades than this at once lose the faintest.
    static constexpr std::size_t MaxStates = 4;

    struct State {
        int node = 0;
        double progress = 0.0;
        double eventsHeardUpTo = 0.0;
        float length = 1.0f;
        float weight = 0.0f;
        bool entered = false;
        std::array<float, AnimationController::MaxMotions> motionWeights{};
    };

    const Transition* FindTransition(int owner) const;
    bool IsOpen(const Transition& transition, int owner) const;
    bool IsTrigger(const AnimationController::Condition& condition) const;
    void TakeTransition();
    void Fade(float deltaTime, Notices& notices);
    void Enter(Notices& notices);
    void Weigh(State& state) const;
    void ListEvents(State& state, Notices& notices) const;
    void Tell(const State& state, PlaybackNotice::StateCallback callback, Notices& notices) const;
    void TellGroups(int inside, int outside, PlaybackNotice::GroupCallback callback, Notices& notices) const;
    StateInfo InfoOf(const State& state) const;
    /// Visits the state's motions that count, each with its share of the layer.
    template <class Visit>
    void ForEachMotion(const State& state, Visit visit) const;

    const AnimationController* controller;
    const AnimationController::Layer* layer;
    int index;
    std::span<float> parameters;

    std::vector<State> states; ///< Oldest first, never empty.
    float fadeTime = 0.0f;
    int lastEntered = AnimationController::None;
};

} // namespace engine
