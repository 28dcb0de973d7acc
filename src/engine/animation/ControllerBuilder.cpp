/*
 * Reads a controller's stored data, or a plain list of clips, into tables of parameters, layers,
 * nodes, clips and channels. Layers are built one at a time: new nodes go to the last layer, and a
 * node is known by its index there. A layer's nodes are filled depth first while their transitions
 * are set aside; these are resolved afterwards, since one may name a state that comes later.
 * Parameters must be in place before any layer, because blends and conditions look them up by
 * name.
 */
#include "engine/animation/ControllerBuilder.h"

#include "engine/animation/clips/OptionalData.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {
namespace {

using Condition = AnimationController::Condition;

constexpr int None = AnimationController::None;
constexpr const char* BaseLayerName = "Base Layer";

struct TransitionFields {
    static void Describe(TypeBuilder<TransitionFields>& type) {
        type.Field("to", &TransitionFields::to)
            .Field("when", &TransitionFields::when)
            .Field("after", &TransitionFields::after)
            .Field("fade", &TransitionFields::fade);
    }
    // A bare string is the target alone, so the other fields keep their defaults: no conditions,
    // no `after` and a fade of 0.15.
    bool ReadShorthand(const Data& data, Reader&) {
        to = data.IsString() ? data : to;
        return data.IsString();
    }

    Data to;
    Data when;
    std::optional<float> after;
    float fade = 0.15f;
};

// Keeps `values` free of duplicates and its indices stable: a known value gives its old index, a
// new one goes to the end.
template <class T>
int IndexOrAppend(std::vector<T>& values, const T& value) {
    const auto index = std::ranges::find(values, value) - values.begin();
    if (index == std::ssize(values)) {
        values.push_back(value);
    }
    return static_cast<int>(index);
}

} // namespace

/// What a layer, a group or a state may say.
struct ControllerBuilder::NodeFields {
    static void Describe(TypeBuilder<NodeFields>& type) {
        type.Field("clip", &NodeFields::clip)
            .Field("blend", &NodeFields::blend)
            .Field("clips", &NodeFields::clips)
            .Field("speed", &NodeFields::speed)
            .Field("states", &NodeFields::states)
            .Field("transitions", &NodeFields::transitions)
            .Field("behaviours", &NodeFields::behaviours)
            .Field("weight", &NodeFields::weight)
            .Field("ik", &NodeFields::ik);
    }
    bool ReadShorthand(const Data& data, Reader& reader) {
        if (data.IsString()) {
            ReadValue(clip, data, reader);
        }
        return data.IsString();
    }

    Ref<AnimationClip> clip;
    Data blend;
    Data clips;
    float speed = 1.0f;
    Data states;
    Data transitions;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    // Taken up by ReadLayer, as is `ik`. FillNode looks at neither, so both count on a layer only.
    float weight = 1.0f;
    bool ik = false;
};

void ControllerBuilder::ReadStoredFields() {
    for (const Data& parameter : MembersIfAny(controller.parameterData)) {
        ReadParameter(parameter);
    }
    if (!controller.stateData.IsNull()) {
        // The controller's own states and transitions stand in for a layer's fields, at weight 1
        // and speed 1. They are read first, so this layer precedes the listed ones.
        NodeFields base{.states = controller.stateData, .transitions = controller.transitionData, .ik = controller.ik};
        ReadLayer(BaseLayerName, base, controller.stateData);
    }
    for (const Data& layer : MembersIfAny(controller.layerData)) {
        NodeFields fields;
        ReadValue(fields, layer, reader);
        ReadLayer(layer.Key(), fields, layer);
    }
}

void ControllerBuilder::AddLayerOfClips(std::span<const Ref<AnimationClip>> clips) {
    controller.layers.emplace_back();
    const int group = AddNode(None, BaseLayerName);
    for (const Ref<AnimationClip>& clip : clips) {
        AddMotion(AddNode(group, clip->Name()), clip, {});
    }
    // Nodes are appended in order, so the first clip's node directly follows the group. Without
    // clips the group is its own entry.
    OpenLayer().nodes[group].entry = clips.empty() ? group : group + 1;
}

void ControllerBuilder::ReadParameter(const Data& data) {
    AnimationController::Parameter parameter{data.Key(), HashName(data.Key())};
    if (data.IsNumber()) {
        parameter.initial = data.AsFloat();
    } else if (data.IsBool()) {
        parameter.kind = ParameterKind::Bool;
        parameter.initial = data.AsBool() ? 1.0f : 0.0f;
    } else {
        // Neither a number nor a bool: the value is read as the kind itself, and `initial` keeps
        // its default.
        ReadValue(parameter.kind, data, reader);
    }
    controller.parameters.push_back(parameter);
}

void ControllerBuilder::ReadLayer(const std::string& name, NodeFields& fields, const Data& place) {
    controller.layers.push_back({Clamp01(fields.weight), fields.ik});
    FillNode(AddNode(None, name), fields, place);
    // The exchange empties `pending` for the next layer. Owners are indices into this layer's
    // nodes and would point at the wrong ones in another.
    for (const PendingTransition& transition : std::exchange(pending, {})) {
        ReadTransition(transition.owner, transition.data);
    }
}

int ControllerBuilder::AddNode(int parent, const std::string& name) {
    std::vector<Node>& nodes = OpenLayer().nodes;
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({.name = name, .nameHash = HashName(name), .parent = parent, .entry = index});
    // PathOf reads the node by its index, so the path can be hashed only after the push.
    nodes.back().pathHash = HashName(PathOf(index));
    return index;
}

void ControllerBuilder::FillNode(int node, NodeFields& fields, const Data& place) {
    if (fields.speed <= 0.0f) {
        place.Fail("a state's speed must be above 0");
    }
    // Refers to the vector, not to an element: adding children below may reallocate it, so nodes
    // are reached by index each time.
    std::vector<Node>& nodes = OpenLayer().nodes;
    nodes[node].speed = fields.speed;
    nodes[node].behaviours = std::move(fields.behaviours);
    // A blend takes precedence over a single clip. Either key is enough to get here, and ReadBlend
    // then insists on both.
    if (!fields.blend.IsNull() || !fields.clips.IsNull()) {
        ReadBlend(node, fields, place);
    } else if (fields.clip) {
        AddMotion(node, fields.clip, {});
    }
    for (const Data& transition : OneOrMany(fields.transitions)) {
        pending.push_back({node, transition});
    }

    for (const Data& state : MembersIfAny(fields.states)) {
        NodeFields stateFields;
        ReadValue(stateFields, state, reader);
        const int child = AddNode(node, state.Key());
        FillNode(child, stateFields, state);
        // An entry equal to the node itself means none is chosen yet, so the first child decides.
        // The child is already filled, so its entry leads down to a leaf: with layer 0, group 1
        // and state 2, node 1 gets entry 2, and then so does node 0.
        if (nodes[node].entry == node) {
            nodes[node].entry = nodes[child].entry;
        }
    }
}

void ControllerBuilder::ReadBlend(int node, const NodeFields& fields, const Data& place) {
    const std::span<const Data> axes = OneOrMany(fields.blend);
    const std::span<const Data> entries = OneOrMany(fields.clips);
    if (axes.empty() || axes.size() > 2 || entries.empty() || entries.size() > AnimationController::MaxMotions) {
        place.Fail(fmt::format("a blend needs 1 or 2 parameters and 1 to {} clips", AnimationController::MaxMotions));
    }
    OpenLayer().nodes[node].blendX = ParameterNamed(axes[0].AsString(), axes[0]);
    OpenLayer().nodes[node].blendY = axes.size() > 1 ? ParameterNamed(axes[1].AsString(), axes[1]) : None;

    for (const Data& entry : entries) {
        // With two parameters, [0.5, 1, clip] puts the clip at (0.5, 1). With one, [0.5, clip]
        // puts it at (0.5, 0).
        const std::vector<Data>& items = entry.Items();
        if (items.size() != axes.size() + 1 || items.back().IsNull()) {
            entry.Fail("expected a value for each blend parameter, then a clip");
        }
        Ref<AnimationClip> clip;
        ReadValue(clip, items.back(), reader);
        AddMotion(node, clip, {items[0].AsFloat(), axes.size() > 1 ? items[1].AsFloat() : 0.0f});
    }
}

void ControllerBuilder::AddMotion(int node, Ref<AnimationClip> clip, Vec2 point) {
    Node& state = OpenLayer().nodes[node];
    // A nameless clip takes the name of the first state that uses it. The clip itself is changed,
    // so later users see that name.
    if (clip->Name().empty()) {
        clip->SetName(state.name);
    }
    IndexOrAppend(controller.clips, clip);
    state.motions.push_back({clip, point});
    for (const Track& track : clip->Tracks()) {
        // One index per track, in track order, into the channel table that all layers share. If
        // the first clip drives channels A and B and the next B and C, they get 0, 1 and 1, 2.
        state.motions.back().channels.push_back(IndexOrAppend(controller.channels, track.channel));
    }
}

void ControllerBuilder::ReadTransition(int owner, const Data& data) {
    TransitionFields fields;
    ReadValue(fields, data, reader);
    if (fields.to.IsNull()) {
        data.Fail("a transition needs a state to go \"to\"");
    }
    AnimationController::Transition transition{.target = NodeNamed(owner, fields.to), .fade = fields.fade};
    for (const Data& condition : OneOrMany(fields.when)) {
        transition.conditions.push_back(ReadCondition(condition));
    }
    // Without conditions or an explicit `after`, the default is 1, so the transition does not
    // count as ready at once. With conditions it is 0, which leaves the decision to them.
    transition.after = fields.after.value_or(transition.conditions.empty() ? 1.0f : 0.0f);
    OpenLayer().nodes[owner].transitions.push_back(std::move(transition));
}

// Reads "Speed > 0.1" as a comparison: the sign is found at 5, the name is what precedes it, and
// the number starts at 8 and must reach the end of the text. The spaces belong to the sign, so
// "Speed>0.1" is taken whole as a parameter name.
Condition ControllerBuilder::ReadCondition(const Data& data) const {
    using enum Condition::Test;
    constexpr std::array<std::pair<std::string_view, Condition::Test>, 4> Comparisons{
        {{" < ", Less}, {" > ", Greater}, {" == ", Equal}, {" != ", NotEqual}}};

    const std::string_view text = data.AsString();
    for (const auto& [sign, test] : Comparisons) {
        if (const std::size_t at = text.find(sign); at != std::string_view::npos) {
            Condition condition{ParameterNamed(text.substr(0, at), data), test};
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data() + at + sign.size(), end, condition.value);
            if (error != std::errc{} || stop != end) {
                data.Fail(fmt::format("\"{}\" does not end in a number", text));
            }
            return condition;
        }
    }
    // Without a sign the text is a parameter tested against 0: "Jump" holds when it is not 0,
    // "!Jump" when it is.
    const bool negated = text.starts_with('!');
    return {ParameterNamed(text.substr(negated ? 1 : 0), data), negated ? Equal : NotEqual, 0.0f};
}

int ControllerBuilder::ParameterNamed(std::string_view name, const Data& place) const {
    const int index = controller.FindParameter(name);
    if (index == None) {
        place.Fail(fmt::format("there is no parameter \"{}\"", name));
    }
    return index;
}

// Searches from the inside out, so the nearest state wins. From "Base Layer.Zoom.Idle", the name
// "Walk" is tried below Idle, then as "Base Layer.Zoom.Walk", then as "Base Layer.Walk", and last
// just as written, which lets a full path work.
int ControllerBuilder::NodeNamed(int from, const Data& name) const {
    const Layer& layer = OpenLayer();
    for (int scope = from; scope != None; scope = layer.nodes[scope].parent) {
        if (const int near = layer.FindState(PathOf(scope) + "." + name.AsString()); near != None) {
            return near;
        }
    }
    const int anywhere = layer.FindState(name.AsString());
    if (anywhere == None) {
        name.Fail(fmt::format("there is no state \"{}\"", name.AsString()));
    }
    return anywhere;
}

std::string ControllerBuilder::PathOf(int node) const {
    const Node& own = OpenLayer().nodes[node];
    return own.parent == None ? own.name : PathOf(own.parent) + "." + own.name;
}

} // namespace engine
