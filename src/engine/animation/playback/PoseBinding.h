#pragma once

#include "engine/animation/clips/AnimationClip.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Ties channels to the objects of one hierarchy, blends clips into a pose and writes it. Targets are held by
/// identity, so the hierarchy may change afterwards; channels without a target are passed over.
///
/// A frame is `Begin`, for each layer any number of `Add` and one `EndLayer`, then the writes.
class PoseBinding {
public:
    /// Takes the present values as the rest pose.
    PoseBinding(Transform& root, std::span<const Channel> channels);

    /// Has `bone` written every frame, at rest where no clip drives it.
    void Include(Transform& bone);

    void Begin();
    /// `channels` gives the channel of each of the clip's tracks.
    void Add(const AnimationClip& clip, std::span<const int> channels, float time, float weight);
    /// Lays the clips added since the last layer over the pose so far.
    void EndLayer(float layerWeight);

    void WriteTransforms();
    /// Writes all else: each value while a clip drives it, and, but for a setter, its rest value once when that ends.
    void WriteProperties();
    std::optional<Quat> RotationOf(const Transform& bone) const;

private:
    struct Slot {
        Channel::Kind kind = Channel::Kind::Rotation;
        Ref<Component> target; ///< The transform, for the kinds that belong to an object.
        const MethodInfo* setter = nullptr;
        int index = 0; ///< A blend shape, or a parameter's hash.
        Vec4 rest;     ///< Rotations are held as quaternions.
        Vec4 value;
        Vec4 layerSum;
        float layerWeight = 0.0f;
        bool driven = false;
        bool wasDriven = false;
    };

    static Slot Bind(Transform& root, const Channel& channel);
    static Slot BindTransform(Transform& target, Channel::Kind kind);
    static void WriteProperty(const Slot& slot);
    const Slot* FindSlot(const Transform& target, Channel::Kind kind) const;

    std::vector<Slot> slots; ///< One for each channel, then the included bones'.
};

} // namespace engine
