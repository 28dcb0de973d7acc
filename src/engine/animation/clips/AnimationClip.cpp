/*
 * Turns a clip's raw data into tracks, events and root motion once its fields have been filled.
 * OnAfterDeserialize settles the length first, because key times, even spacing and percentages are
 * measured against it. Each property name then becomes a Channel: the transform table is tried
 * first, and other names go to ReadObjectChannel, which checks component setters through
 * FindAnimatedSetter. A name that matches nothing therefore fails while the clip loads, not while
 * it plays.
 */
#include "engine/animation/clips/AnimationClip.h"

#include "engine/animation/clips/OptionalData.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

using Kind = Channel::Kind;

struct TransformProperty {
    std::string_view name;
    Kind kind;
    bool relative;
};

// Absolute and relative names share a kind and differ only in the flag that ReadTrack copies into
// the track.
constexpr std::array<TransformProperty, 5> TransformProperties{{
    {"position", Kind::Position, false},
    {"offset", Kind::Position, true},
    {"rotation", Kind::Rotation, false},
    {"turn", Kind::Rotation, true},
    {"scale", Kind::Scale, false},
}};

/// True for `{ "rotation": ... }`, false for bare keys, whose names are times.
bool ListsProperties(const Data& target) {
    // One key that starts with a digit makes the whole object a set of timed keys, so
    // "interpolation" may stand among times. An empty object counts as a list of properties and
    // yields no tracks.
    return target.IsObject() && std::ranges::all_of(target.Members(), [](const Data& member) {
               return std::isalpha(static_cast<unsigned char>(member.Key()[0])) != 0;
           });
}

/// Reads "active", "shape.Angry", "BoxCollider.enabled" or "Light.intensity".
Channel ReadObjectChannel(const std::string& path, const Data& property) {
    const std::string& name = property.Key();
    if (name == "active") {
        return {Kind::Active, path};
    }
    // Splits at the last dot, so the owner may itself contain dots. The check below also refuses a
    // trailing dot, which keeps member from being empty when its first letter is raised.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size()) {
        property.Fail(fmt::format("a clip cannot drive \"{}\"", name));
    }
    const std::string owner = name.substr(0, dot);
    std::string member = name.substr(dot + 1);
    if (owner == "shape") {
        return {Kind::BlendShape, path, "", member};
    }

    const std::vector<const TypeInfo*> types = Types::FindAll(owner, &TypeOf<Component>());
    if (types.empty()) {
        property.Fail(fmt::format("there is no component class \"{}\"", owner));
    }
    // Accepted for any component class that was found, without looking for a setter.
    if (member == "enabled") {
        return {Kind::Enabled, path, owner};
    }
    // "Light.intensity" becomes the owner "Light" and the setter "SetIntensity".
    member[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(member[0])));
    const std::string setter = "Set" + member;
    // Several classes may answer to the owner's name; one with a fitting setter is enough.
    if (std::ranges::none_of(types, [&](const TypeInfo* type) { return FindAnimatedSetter(*type, setter); })) {
        property.Fail(fmt::format("{} describes no method {} that takes one or two numbers", owner, setter));
    }
    return {Kind::Setter, path, owner, setter};
}

} // namespace

const MethodInfo* FindAnimatedSetter(const TypeInfo& type, std::string_view name) {
    const MethodInfo* method = type.FindMethod(name, 1);
    if (method == nullptr) {
        return nullptr;
    }
    // The types must match exactly: a setter that takes an int or a double is not found.
    const std::type_info& taken = *method->parameters.front().argumentType;
    return taken == typeid(float) || taken == typeid(Vec2) ? method : nullptr;
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("interpolation", &AnimationClip::interpolation)
        .Field("tracks", &AnimationClip::trackData)
        .Field("parameters", &AnimationClip::parameterData)
        .Field("events", &AnimationClip::eventData)
        .Field("rootVelocity", &AnimationClip::rootVelocityData)
        .Field("rootTurnRate", &AnimationClip::rootTurnRateData);
}

void AnimationClip::OnAfterDeserialize() {
    constexpr float ShortestLength = 0.001f;
    // ForEachEvent divides by the length, so it must not be zero.
    length = std::max(length, ShortestLength);

    for (const Data& target : MembersIfAny(trackData)) {
        ReadTracksOf(target);
    }
    for (const Data& parameter : MembersIfAny(parameterData)) {
        tracks.push_back({{Kind::Parameter, "", "", parameter.Key()}, Keyframes(parameter, 1, Timing())});
    }
    if (!rootVelocityData.IsNull()) {
        rootVelocity = Keyframes(rootVelocityData, 3, Timing());
    }
    if (!rootTurnRateData.IsNull()) {
        rootTurnRate = Keyframes(rootTurnRateData, 1, Timing());
    }
    ReadEvents();
}

void AnimationClip::ReadTracksOf(const Data& target) {
    if (target.IsNull()) {
        return;
    }
    if (!ListsProperties(target)) {
        // A bare value such as "Arm": [0, 90, 0] is a rotation added to the rest pose, as "turn"
        // would be.
        tracks.push_back({{Kind::Rotation, target.Key()}, Keyframes(target, 3, Timing()), true});
        return;
    }
    for (const Data& property : target.Members()) {
        tracks.push_back(ReadTrack(target.Key(), property));
    }
}

Track AnimationClip::ReadTrack(const std::string& path, const Data& property) const {
    const auto known = std::ranges::find(TransformProperties, property.Key(), &TransformProperty::name);
    if (known != TransformProperties.end()) {
        return {{known->kind, path}, Keyframes(property, 3, Timing()), known->relative};
    }
    const Channel channel = ReadObjectChannel(path, property);
    ClipTiming timing = Timing();
    if (channel.kind == Kind::Active || channel.kind == Kind::Enabled) {
        // On and off have nothing in between, so these channels step whatever the clip's default
        // is. An "interpolation" member in the track's own data is read later and still wins.
        timing.interpolation = Interpolation::Step;
    }
    return {channel, Keyframes(property, 1, timing)};
}

void AnimationClip::ReadEvents() {
    for (const Data& moment : MembersIfAny(eventData)) {
        for (const Data& call : OneOrMany(moment)) {
            events.emplace_back(ReadKeyTime(moment, length), call);
        }
    }
    // ForEachEvent visits in stored order. The sort is stable so that calls written for the same
    // moment keep their order.
    std::ranges::stable_sort(events, {}, &ClipEvent::Time);
}

} // namespace engine
