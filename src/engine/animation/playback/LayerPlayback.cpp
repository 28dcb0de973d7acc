/*
 * Plays one layer of an animation controller for one animator: picks transitions, cross-fades
 * between states and lists the calls that game code is due. Advance drives a frame: it takes an
 * open transition, shares out the weights, then moves each state on and collects its events.
 * CrossFade merely appends a state without weight, which the next Advance enters; the last state
 * in the list is the current one. AddTo and CurrentRootMotion read the weights and progress that
 * Advance left. Notices are appended and not called here, so no callback can change the states
 * while they are being walked.
 */
#include "engine/animation/playback/LayerPlayback.h"

#include "engine/animation/playback/PoseBinding.h"

#include <algorithm>

namespace engine {
namespace {

using Condition = AnimationController::Condition;
using Motion = AnimationController::Motion;

constexpr int None = AnimationController::None;

bool Holds(const Condition& condition, float value) {
    switch (condition.test) {
    case Condition::Test::Less: return value < condition.value;
    case Condition::Test::Greater: return value > condition.value;
    case Condition::Test::Equal: return value == condition.value;
    case Condition::Test::NotEqual: return value != condition.value;
    }
    return false;
}

/// 1 at the motion's own point, falling in a straight line to 0 at each of the others'.
float Influence(const Motion& motion, std::span<const Motion> all, Vec2 point) {
    // For motions at 0, 1 and 3 on a line and a point at 1.5, the results are 0, 0.75 and 0.25.
    // The motion nearest to the point keeps at least 0.5, because the point lies at most halfway
    // towards any other, so the total in Weigh stays above zero.
    float influence = 1.0f;
    for (const Motion& other : all) {
        const Vec2 between = other.point - motion.point;
        if (!IsZero(between)) {
            influence = std::min(influence, 1.0f - Dot(point - motion.point, between) / SqrLength(between));
        }
    }
    return std::max(influence, 0.0f);
}

} // namespace

LayerPlayback::LayerPlayback(const AnimationController& controller, int index, std::span<float> parameters)
    : controller(&controller), layer(&controller.Layers()[index]), index(index), parameters(parameters) {
    // CrossFade adds a state before Fade drops one, so for a moment there can be one more than the
    // limit.
    states.reserve(MaxStates + 1);
    Rewind();
}

template <class Visit>
void LayerPlayback::ForEachMotion(const State& state, Visit visit) const {
    const std::vector<Motion>& motions = layer->nodes[state.node].motions;
    for (std::size_t i = 0; i < motions.size(); ++i) {
        if (state.motionWeights[i] > 0.0f) {
            visit(motions[i], state.weight * state.motionWeights[i]);
        }
    }
}

// The old states vanish without exit notices, and with lastEntered cleared the next entry reports
// no group as left. The start state needs no fade: with nothing older beside it, Fade gives it
// full weight at once.
void LayerPlayback::Rewind() {
    states.clear();
    lastEntered = None;
    CrossFade(0, 0.0f, 0.0f);
}

void LayerPlayback::CrossFade(int node, float seconds, float startTime) {
    // A state that was never entered has had no notices and has no weight, so it can be replaced
    // silently. Thus only the last state can be waiting for its entry.
    if (!states.empty() && !states.back().entered) {
        states.pop_back();
    }
    State state{.node = layer->nodes[node].entry};
    // Progress counts passes of the state, so the length must be known before the start time is
    // converted: 0.5 s into a state of 2 s is 0.25.
    Weigh(state);
    state.progress = std::max(startTime, 0.0f) / state.length;
    // Begins a hair before the start, so that an event exactly there falls inside the first
    // stretch.
    state.eventsHeardUpTo = std::nextafter(state.progress, -1.0);
    states.push_back(state);
    fadeTime = seconds;
}

void LayerPlayback::Advance(float deltaTime, Notices& notices) {
    if (states.back().entered) {
        TakeTransition();
    }
    Fade(deltaTime, notices);
    for (State& state : states) {
        if (state.entered) {
            Tell(state, &StateBehaviour::OnStateUpdate, notices);
        } else {
            // Enter works on the last state, which is this one, as the older ones have all been
            // entered. In this frame it hears OnStateEnter instead of OnStateUpdate.
            Enter(notices);
        }
        Weigh(state);
        state.progress += deltaTime / state.length;
        ListEvents(state, notices);
    }
}

void LayerPlayback::TakeTransition() {
    const Transition* transition = FindTransition(states.back().node);
    if (transition == nullptr) {
        return;
    }
    for (const Condition& condition : transition->conditions) {
        if (IsTrigger(condition)) {
            parameters[condition.parameter] = 0.0f;
        }
    }
    CrossFade(transition->target, transition->fade, 0.0f);
}

const LayerPlayback::Transition* LayerPlayback::FindTransition(int owner) const {
    if (owner == None) {
        return nullptr;
    }
    // The outermost group is asked first, so its transitions win over those of inner groups and of
    // the state itself. Within one owner the first open transition in the list is taken.
    if (const Transition* outer = FindTransition(layer->nodes[owner].parent)) {
        return outer;
    }
    const std::vector<Transition>& own = layer->nodes[owner].transitions;
    const auto open = std::ranges::find_if(own, [&](const Transition& each) { return IsOpen(each, owner); });
    return open == own.end() ? nullptr : &*open;
}

bool LayerPlayback::IsOpen(const Transition& transition, int owner) const {
    const State& current = states.back();
    const auto holds = [&](const Condition& condition) { return Holds(condition, parameters[condition.parameter]); };
    if (current.progress < transition.after || !std::ranges::all_of(transition.conditions, holds)) {
        return false;
    }
    // A group's transition to where the layer already is would restart it every frame, unless a trigger is spent.
    const bool arrived = owner != current.node && layer->IsWithin(current.node, transition.target);
    return !arrived ||
           std::ranges::any_of(transition.conditions, [&](const Condition& each) { return IsTrigger(each); });
}

bool LayerPlayback::IsTrigger(const Condition& condition) const {
    return controller->Parameters()[condition.parameter].kind == ParameterKind::Trigger;
}

void LayerPlayback::Fade(float deltaTime, Notices& notices) {
    const auto drop = [&](std::vector<State>::iterator state) {
        Tell(*state, &StateBehaviour::OnStateExit, notices);
        states.erase(state);
    };
    if (states.size() > MaxStates) {
        // Its weight goes to a newer state, or a run of restarts would never get rid of the oldest.
        const auto faintest = std::ranges::min_element(states.begin(), states.end() - 2, {}, &State::weight);
        (faintest + 1)->weight += faintest->weight;
        drop(faintest);
    }

    float fadingWeight = 0.0f;
    for (auto state = states.begin(); state != states.end() - 1; ++state) {
        fadingWeight += state->weight;
    }
    // Without older weight there is nothing to fade from. The current state then takes the full
    // weight and the others are dropped, so the division by fadingWeight below is not reached with
    // zero.
    const bool gradual = fadeTime > 0.0f && fadingWeight > 0.0f;
    const float currentWeight = gradual ? std::min(states.back().weight + deltaTime / fadeTime, 1.0f) : 1.0f;
    states.back().weight = currentWeight;
    while (currentWeight == 1.0f && states.size() > 1) {
        drop(states.begin());
    }
    // The older states keep their proportions and share what the current one leaves: 0.75 and 0.25
    // behind a current weight of 0.2 become 0.6 and 0.2, and the sum stays 1.
    for (auto state = states.begin(); state != states.end() - 1; ++state) {
        state->weight *= (1.0f - currentWeight) / fadingWeight;
    }
}

void LayerPlayback::Enter(Notices& notices) {
    State& state = states.back();
    // Groups are left as soon as the new state is entered, though the old state reports its own
    // exit only when Fade drops it.
    TellGroups(lastEntered, state.node, &StateBehaviour::OnStateMachineExit, notices);
    TellGroups(state.node, lastEntered, &StateBehaviour::OnStateMachineEnter, notices);
    Tell(state, &StateBehaviour::OnStateEnter, notices);
    state.entered = true;
    lastEntered = state.node;
}

void LayerPlayback::Weigh(State& state) const {
    const AnimationController::Node& node = layer->nodes[state.node];
    const auto valueOf = [&](int parameter) { return parameter == None ? 0.0f : parameters[parameter]; };
    const Vec2 point(valueOf(node.blendX), valueOf(node.blendY));

    float total = 0.0f;
    for (std::size_t i = 0; i < node.motions.size(); ++i) {
        state.motionWeights[i] = Influence(node.motions[i], node.motions, point);
        total += state.motionWeights[i];
    }
    float length = 0.0f;
    for (std::size_t i = 0; i < node.motions.size(); ++i) {
        state.motionWeights[i] /= total;
        length += state.motionWeights[i] * node.motions[i].clip->Length();
    }
    // Clips of 1 s and 2 s at equal weight and a speed of 2 give 0.75 s. All clips of a state are
    // sampled by the same progress, so unequal lengths keep in step.
    state.length = (node.motions.empty() ? 1.0f : length) / node.speed;
}

void LayerPlayback::ListEvents(State& state, Notices& notices) const {
    // The mark moves on even for a layer without weight, so events passed in silence are not
    // listed late when the weight comes back.
    const double from = std::exchange(state.eventsHeardUpTo, state.progress);
    if (layer->weight == 0.0f) {
        return;
    }
    ForEachMotion(state, [&](const Motion& motion, float share) {
        motion.clip->ForEachEvent(from, state.progress,
                                  [&](const ClipEvent& event) { notices.push_back({&event, share * layer->weight}); });
    });
}

void LayerPlayback::TellAll(PlaybackNotice::StateCallback callback, Notices& notices) const {
    for (const State& state : states) {
        if (state.entered) {
            Tell(state, callback, notices);
        }
    }
}

void LayerPlayback::Tell(const State& state, PlaybackNotice::StateCallback callback, Notices& notices) const {
    for (int node = state.node; node != None; node = layer->nodes[node].parent) {
        for (const auto& behaviour : layer->nodes[node].behaviours) {
            notices.push_back({.call = callback, .behaviour = behaviour.get(), .state = InfoOf(state)});
        }
    }
}

void LayerPlayback::TellGroups(int inside, int outside, PlaybackNotice::GroupCallback callback,
                               Notices& notices) const {
    int group = inside == None ? None : layer->nodes[inside].parent;
    // Climbs from the innermost group and stops at the first that holds both nodes, which is
    // neither entered nor left.
    for (; group != None && !layer->IsWithin(outside, group); group = layer->nodes[group].parent) {
        for (const auto& behaviour : layer->nodes[group].behaviours) {
            notices.push_back({.call = callback, .behaviour = behaviour.get()});
        }
    }
}

StateInfo LayerPlayback::InfoOf(const State& state) const {
    const AnimationController::Node& node = layer->nodes[state.node];
    return {node.nameHash, node.pathHash, index, state.length, static_cast<float>(state.progress)};
}

void LayerPlayback::AddTo(PoseBinding& pose) const {
    if (layer->weight == 0.0f) {
        return;
    }
    for (const State& state : states) {
        ForEachMotion(state, [&](const Motion& motion, float share) {
            pose.Add(*motion.clip, motion.channels, motion.clip->TimeAt(state.progress), share);
        });
    }
    pose.EndLayer(layer->weight);
}

LayerPlayback::RootMotion LayerPlayback::CurrentRootMotion() const {
    RootMotion sum;
    for (const State& state : states) {
        ForEachMotion(state, [&](const Motion& motion, float share) {
            const AnimationClip& clip = *motion.clip;
            if (clip.Loops() || state.progress <= 1.0) {
                const float time = clip.TimeAt(state.progress);
                // A 2 s clip in a state of 0.5 s runs through four seconds of clip per second, so
                // its motion counts four times, scaled by its share.
                const float rate = share * clip.Length() / state.length;
                sum.velocity += clip.RootVelocity(time) * rate;
                sum.turnRate += clip.RootTurnRate(time) * rate;
            }
        });
    }
    return sum;
}

} // namespace engine
