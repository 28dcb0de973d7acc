#pragma once

#include "core/collections/ScriptableMapping.h"
#include "engine/audio/SoundClip.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Hands out clips in turn or at random, never the same one twice running unless the list holds only one. Either gives
/// none from an empty list.
class ClipRotation {
public:
    using Clips = std::vector<engine::Ref<engine::SoundClip>>;

    ClipRotation() = default;
    explicit ClipRotation(Clips clips) : clips(std::move(clips)) {}

    engine::Ref<engine::SoundClip> Next();
    engine::Ref<engine::SoundClip> Draw();

    int Length() const { return static_cast<int>(clips.size()); }

    Clips clips;

private:
    /// False if there are no clips.
    bool Prepare();

    int index = 0; ///< Of the clip given out last, so the first clip is never the first to be heard.
};

/// The sounds of one surface. Characters that share a mapping also share its place in each list.
class FootstepSoundStorage final {
public:
    using Clip = engine::Ref<engine::SoundClip>;
    using Clips = ClipRotation::Clips;

    static void Describe(engine::TypeBuilder<FootstepSoundStorage>& type);

    FootstepSoundStorage() = default;
    FootstepSoundStorage(Clips steps, Clips jumps, Clips landings)
        : stepClips(std::move(steps)), jumpClips(std::move(jumps)), landClips(std::move(landings)) {}

    Clip GetNextStepClip() { return stepClips.Next(); }
    Clip GetRandomStepClip() { return stepClips.Draw(); }
    const Clips& GetStepClips() const { return stepClips.clips; }
    void SetStepClips(Clips value) { stepClips.clips = std::move(value); }
    Clip GetStepClip(int index) const { return stepClips.clips.at(index); }
    void SetStepClip(int index, Clip value) { stepClips.clips.at(index) = value; }
    int GetStepClipsLength() const { return stepClips.Length(); }

    Clip GetNextJumpClip() { return jumpClips.Next(); }
    Clip GetRandomJumpClip() { return jumpClips.Draw(); }
    const Clips& GetJumpClips() const { return jumpClips.clips; }
    void SetJumpClips(Clips value) { jumpClips.clips = std::move(value); }
    Clip GetJumpClip(int index) const { return jumpClips.clips.at(index); }
    void SetJumpClip(int index, Clip value) { jumpClips.clips.at(index) = value; }
    int GetJumpClipsLength() const { return jumpClips.Length(); }

    Clip GetNextLandClip() { return landClips.Next(); }
    Clip GetRandomLandClip() { return landClips.Draw(); }
    const Clips& GetLandClips() const { return landClips.clips; }
    void SetLandClips(Clips value) { landClips.clips = std::move(value); }
    Clip GetLandClip(int index) const { return landClips.clips.at(index); }
    void SetLandClip(int index, Clip value) { landClips.clips.at(index) = value; }
    int GetLandClipsLength() const { return landClips.Length(); }

private:
    ClipRotation stepClips;
    ClipRotation jumpClips;
    ClipRotation landClips;
};

using FootstepSoundDictionary = CoreModules::SerializableDictionary<engine::Ref<engine::Asset>, FootstepSoundStorage>;

/// The footstep sounds for each surface. A key is a physic material, or the texture of a terrain layer.
class FootstepSoundMapping final : public CoreModules::ScriptableMappingDictionary<FootstepSoundDictionary> {};

} // namespace TarnwickFPSRuntime::SystemModules

/// In data, a rotation is the list of its clips.
template <>
struct engine::Codec<TarnwickFPSRuntime::SystemModules::ClipRotation> {
    static void Read(TarnwickFPSRuntime::SystemModules::ClipRotation& value, const Data& data, Reader& reader) {
        ReadValue(value.clips, data, reader);
    }
};
