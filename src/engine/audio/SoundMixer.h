#pragma once

#include "engine/Engine.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

/// A tree of named groups that sound sources play through, with named parameters that code can change.
class SoundMixer final : public Asset {
public:
    /// At this volume and below, in decibels, a group is silent.
    static constexpr float SilentDecibels = -80.0f;

    /// What a group does to its sounds, together with the groups above it.
    struct Effect {
        float gain = 1.0f;
        float pitch = 1.0f;
    };

    static void Describe(TypeBuilder<SoundMixer>& type);

    /// Sets a volume in decibels (minus infinity is silence) or a pitch as a factor. False, with nothing changed, for
    /// an unknown name or NaN.
    bool SetParameter(std::string_view name, float value);
    std::optional<float> GetParameter(std::string_view name) const;
    /// The effect of the group of that name. An unknown one changes nothing.
    Effect EffectOf(std::string_view name) const;

    void OnAfterDeserialize();

private:
    struct Group {
        static void Describe(TypeBuilder<Group>& type);

        std::string parent;
        float volume = 0.0f; ///< Decibels.
        float pitch = 1.0f;
        std::string volumeParameter; ///< The name under which code may set `volume`.
        std::string pitchParameter;
    };

    const Group* FindGroup(std::string_view name) const;

    std::map<std::string, Group, std::less<>> groups;
};

} // namespace engine
