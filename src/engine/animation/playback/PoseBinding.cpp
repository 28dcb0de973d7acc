/*
 * Resolves animation channels to slots on objects, blends sampled clips into those slots layer by
 * layer, and writes the result. Add gathers weighted values in layerSum and layerWeight; EndLayer
 * turns them into a mean, lays it over the value and clears both. Begin resets the value to rest
 * but not these sums, so a run of Add must be closed by EndLayer before the next frame. A slot's
 * place in the list is its channel's number, which is why a channel without a target still keeps
 * an empty slot.
 */
#include "engine/animation/playback/PoseBinding.h"

#include "engine/animation/Animator.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

using Kind = Channel::Kind;

Vec4 Packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// Quat takes w first while Vec4 holds it last, so this and Packed must be changed together.
Quat Unpacked(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

/// Of the two quaternions that mean a rotation, the one that blends with `other` the short way round.
Vec4 Nearest(Vec4 rotation, Vec4 other) {
    return Dot(rotation, other) < 0.0f ? -rotation : rotation;
}

bool IsTransformKind(Kind kind) {
    return kind == Kind::Position || kind == Kind::Rotation || kind == Kind::Scale;
}

/// Each name of the path is a child, or failing that a deeper descendant, of the one before.
Ref<Transform> FindTarget(Ref<Transform> from, std::string_view path) {
    while (from && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // The slash goes with the name where there is one: Hips/Spine first loses 5 characters,
        // then the remaining 5 and not 6.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            from = from->Parent();
        } else if (name != ".") {
            const Ref<Transform> child = from->Find(name);
            from = child ? child : from->FindDescendant(name);
        }
    }
    return from;
}

/// By number or by name; -1 if the renderer's mesh has no such shape, or the renderer no mesh.
int FindShape(const MeshRenderer& renderer, const std::string& shape) {
    const Ref<Mesh> mesh = renderer.GetMesh();
    if (!mesh) {
        return -1;
    }
    int index = -1;
    const char* const end = shape.data() + shape.size();
    // Only text that is a number from end to end counts as one: 12 is an index, 12_Smile is looked
    // up by name, and a negative number or one past the last shape gives -1.
    if (const auto [last, error] = std::from_chars(shape.data(), end, index); error == std::errc{} && last == end) {
        return index >= 0 && index < std::ssize(mesh->BlendShapes()) ? index : -1;
    }
    return mesh->FindBlendShape(shape);
}

} // namespace

PoseBinding::PoseBinding(Transform& root, std::span<const Channel> channels) {
    slots.reserve(channels.size());
    for (const Channel& channel : channels) {
        slots.push_back(Bind(root, channel));
    }
    Begin();
}

PoseBinding::Slot PoseBinding::Bind(Transform& root, const Channel& channel) {
    const Ref<Transform> target = FindTarget(root, channel.path);
    if (!target) {
        return {channel.kind};
    }
    const SceneObject& object = target->GetObject();
    switch (channel.kind) {
    case Kind::Active:
        return {.kind = channel.kind, .target = target, .rest = Vec4(object.IsActiveSelf() ? 1.0f : 0.0f)};
    case Kind::Enabled:
        if (const Ref<Component> component = object.GetComponent(channel.component)) {
            return {.kind = channel.kind, .target = component, .rest = Vec4(component->IsEnabled() ? 1.0f : 0.0f)};
        }
        break;
    case Kind::Setter:
        if (const Ref<Component> component = object.GetComponent(channel.component)) {
            return {channel.kind, component, FindAnimatedSetter(component->Type(), channel.member)};
        }
        break;
    case Kind::BlendShape:
        if (const Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>()) {
            const int shape = FindShape(*renderer, channel.member);
            return {channel.kind, renderer, nullptr, shape, Vec4(renderer->BlendShapeWeight(shape))};
        }
        break;
    case Kind::Parameter:
        if (const Ref<Animator> animator = object.GetComponent<Animator>()) {
            return {channel.kind, animator, nullptr, HashName(channel.member),
                    Vec4(animator->GetFloat(channel.member))};
        }
        break;
    default: return BindTransform(*target, channel.kind);
    }
    return {channel.kind};
}

PoseBinding::Slot PoseBinding::BindTransform(Transform& target, Kind kind) {
    const Vec4 rest = kind == Kind::Rotation
                          ? Packed(target.LocalRotation())
                          : Vec4(kind == Kind::Position ? target.LocalPosition() : target.LocalScale(), 0.0f);
    // The value starts at rest too, so a bone included in mid-frame can be written before the next
    // Begin.
    return {.kind = kind, .target = target, .rest = rest, .value = rest};
}

void PoseBinding::Include(Transform& bone) {
    for (const Kind kind : {Kind::Position, Kind::Rotation}) {
        // A second slot for the same bone would write its rest pose over the animated one. New
        // slots go to the end, so the channel numbers stay valid.
        if (FindSlot(bone, kind) == nullptr) {
            slots.push_back(BindTransform(bone, kind));
        }
    }
}

const PoseBinding::Slot* PoseBinding::FindSlot(const Transform& target, Kind kind) const {
    const auto found =
        std::ranges::find_if(slots, [&](const Slot& slot) { return slot.kind == kind && slot.target == &target; });
    return found == slots.end() ? nullptr : &*found;
}

void PoseBinding::Begin() {
    for (Slot& slot : slots) {
        slot.value = slot.rest;
        slot.driven = false;
    }
}

void PoseBinding::Add(const AnimationClip& clip, std::span<const int> channels, float time, float weight) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const Track& track = clip.Tracks()[i];
        Slot& slot = slots[channels[i]];
        const Vec3 keyed = track.keys.Sample(time);
        if (slot.kind == Kind::Rotation) {
            // A relative key turns the bone in its own axes at rest, so the order of the product
            // matters.
            const Quat rotation = track.relative ? Unpacked(slot.rest) * FromEuler(keyed) : FromEuler(keyed);
            // Brought to the same side as the sum so far, or two nearly equal rotations of
            // opposite sign would cancel out.
            slot.layerSum += Nearest(Packed(rotation), slot.layerSum) * weight;
        } else {
            slot.layerSum += (Vec4(keyed, 0.0f) + (track.relative ? slot.rest : Vec4())) * weight;
        }
        slot.layerWeight += weight;
    }
}

void PoseBinding::EndLayer(float layerWeight) {
    for (Slot& slot : slots) {
        if (slot.layerWeight <= 0.0f) {
            continue;
        }
        // Dividing by the weight keeps a slot that only some clips drive from sinking towards
        // zero; the rest comes from the pose below. In a full layer, one clip with key 8 at weight
        // 0.25 over a value of 4 gives a sum of 2, a mean of 8 and a share of 0.25, and so 5.
        const Vec4 mean = slot.layerSum / slot.layerWeight;
        // A setter cannot be read, so it has no rest value to blend with.
        const bool alone = slot.kind == Kind::Setter && !slot.driven;
        const float share = alone ? 1.0f : Clamp01(slot.layerWeight * layerWeight);
        if (slot.kind == Kind::Rotation) {
            // A mean of unit quaternions can be shorter than one, which would skew the blend, so
            // it is normalized before blending and the result again after.
            slot.value = Normalized(Lerp(slot.value, Nearest(Normalized(mean), slot.value), share));
        } else {
            slot.value = Lerp(slot.value, mean, share);
        }
        slot.driven = true;
        slot.layerSum = {};
        slot.layerWeight = 0.0f;
    }
}

void PoseBinding::WriteTransforms() {
    // A write wakes whatever watches the transform, so equal values are left alone.
    for (const Slot& slot : slots) {
        if (!IsTransformKind(slot.kind) || !slot.target) {
            continue;
        }
        // The cast holds because these kinds get their target from BindTransform. Whether a slot
        // is driven is not asked: one that no clip reaches is held at its rest value.
        auto& transform = static_cast<Transform&>(*slot.target);
        if (slot.kind == Kind::Rotation && transform.LocalRotation() != Unpacked(slot.value)) {
            transform.SetLocalRotation(Unpacked(slot.value));
        } else if (slot.kind == Kind::Position && transform.LocalPosition() != Vec3(slot.value)) {
            transform.SetLocalPosition(Vec3(slot.value));
        } else if (slot.kind == Kind::Scale && transform.LocalScale() != Vec3(slot.value)) {
            transform.SetLocalScale(Vec3(slot.value));
        }
    }
}

void PoseBinding::WriteProperties() {
    for (Slot& slot : slots) {
        // The exchange stands before the test for setters, so that it runs for every slot. For a
        // property driven in frames 1 and 2 only, those frames write the blended value, frame 3
        // writes the rest value that Begin restored, and frame 4 writes nothing.
        const bool released = std::exchange(slot.wasDriven, slot.driven) && slot.kind != Kind::Setter;
        if (!IsTransformKind(slot.kind) && slot.target && (slot.driven || released)) {
            WriteProperty(slot);
        }
    }
}

void PoseBinding::WriteProperty(const Slot& slot) {
    Component& target = *slot.target;
    const float number = slot.value.x;
    // Switches are blended as numbers: 1 at rest, under a clip that says 0 with a share of 0.75,
    // gives 0.25 and so off. Exactly 0.5 is off as well.
    if (slot.kind == Kind::Active) {
        target.GetObject().SetActive(number > 0.5f);
    } else if (slot.kind == Kind::Enabled) {
        target.SetEnabled(number > 0.5f);
    } else if (slot.kind == Kind::BlendShape) {
        static_cast<MeshRenderer&>(target).SetBlendShapeWeight(slot.index, number);
    } else if (slot.kind == Kind::Parameter) {
        static_cast<Animator&>(target).SetFloat(slot.index, number);
    } else if (slot.setter != nullptr) {
        // A setter for a Vec2 gets x and y of the value, any other gets x alone as a float.
        const bool takesPair = *slot.setter->parameters.front().argumentType == typeid(Vec2);
        const std::any argument = takesPair ? std::any(Vec2(slot.value)) : std::any(number);
        slot.setter->invoke(&target, {&argument, 1});
    }
}

// Gives the blended pose and not what the transform holds, so turns made to the bone after the
// blend do not show. A bone without a rotation slot gives nothing.
std::optional<Quat> PoseBinding::RotationOf(const Transform& bone) const {
    const Slot* slot = FindSlot(bone, Kind::Rotation);
    return slot != nullptr ? std::optional(Unpacked(slot->value)) : std::nullopt;
}

} // namespace engine
