#pragma once

#include "engine/audio/SoundClip.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// The clips for one kind of shot, and the order in which they are heard.
class ShootSounds {
public:
    enum class FetchType {
        Sequential, ///< In order; once they are used up, the last one repeats.
        Random      ///< A draw that would repeat the previous clip takes the one after it, if there is one.
    };
    friend engine::EnumNames NamesOf(FetchType) { return "Sequential Random"; }

    using Clips = std::vector<engine::Ref<engine::SoundClip>>;

    static void Describe(engine::TypeBuilder<ShootSounds>& type);

    /// The next clip; none if there are none.
    engine::Ref<engine::SoundClip> FetchClip();

    FetchType GetFetchType() const { return fetchType; }
    void SetFetchType(FetchType value) { fetchType = value; }
    const Clips& GetClips() const { return clips; }
    void SetClips(Clips value) { clips = std::move(value); }

private:
    FetchType fetchType = FetchType::Sequential;
    Clips clips;

    int clipIndex = 0;
};

} // namespace TarnwickFPSRuntime::WeaponModules
