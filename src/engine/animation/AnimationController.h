#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/animation/clips/AnimationClip.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class ParameterKind { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
inline EnumNames NamesOf(ParameterKind) {
    return "Float=1 Int=3 Bool=4 Trigger=9";
}

/// The states that an animator can play and the rules by which it changes them. See docs/animation.md.
class AnimationController final : public Asset {
public:
    /// In place of an index into one of the lists below.
    static constexpr int None = -1;
    /// How many clips one state can blend.
    static constexpr std::size_t MaxMotions = 12;

    struct Parameter {
        std::string name;
        int nameHash = 0;
        ParameterKind kind = ParameterKind::Float;
        float initial = 0.0f;
    };

    struct Condition {
        enum class Test { Less, Greater, Equal, NotEqual };

        int parameter = None;
        Test test = Test::NotEqual;
        float value = 0.0f;
    };

    struct Transition {
        int target = None;
        std::vector<Condition> conditions;
        float after = 0.0f; ///< Rounds that the state left must have played.
        float fade = 0.0f;  ///< Seconds.
    };

    /// A clip as a state uses it.
    struct Motion {
        Ref<AnimationClip> clip;
        Vec2 point;                ///< The values of the blend parameters at which it plays alone.
        std::vector<int> channels; ///< For each of its tracks, an index into `Channels()`.
    };

    /// A state, or a group of states. A group's transitions and behaviours hold for every state in it.
    struct Node {
        std::string name;
        int nameHash = 0;
        int pathHash = 0;
        int parent = None;
        int entry = None; ///< The state that plays when this node is asked for: itself, or a group's first.
        std::vector<Motion> motions;
        int blendX = None; ///< The parameters that weigh the motions.
        int blendY = None;
        float speed = 1.0f;
        std::vector<Transition> transitions;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };

    struct Layer {
        float weight = 1.0f;
        bool ik = false;         ///< Asks for an inverse-kinematics pass.
        std::vector<Node> nodes; ///< The first is the group of all the others, named after the layer.

        /// The first state or group with that short name or full path, or `None`.
        int FindState(AnimationName name) const;
        /// True for the group itself too.
        bool IsWithin(int node, int group) const;
    };

    static void Describe(TypeBuilder<AnimationController>& type);
    void OnAfterDeserialize();

    /// One layer with a state for each clip, named after it.
    static std::unique_ptr<AnimationController> FromClips(std::span<const Ref<AnimationClip>> clips);

    const std::vector<Parameter>& Parameters() const { return parameters; }
    /// An index into `Parameters()`, or `None`.
    int FindParameter(AnimationName name) const;
    const std::vector<Layer>& Layers() const { return layers; }
    /// Every clip that a state uses, once, in order of first use.
    const std::vector<Ref<AnimationClip>>& Clips() const { return clips; }
    /// Everything that those clips drive.
    const std::vector<Channel>& Channels() const { return channels; }

private:
    friend class ControllerBuilder;

    Data parameterData, stateData, transitionData, layerData;
    bool ik = false;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Ref<AnimationClip>> clips;
    std::vector<Channel> channels;
};

} // namespace engine
