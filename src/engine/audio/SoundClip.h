#pragma once

#include "engine/audio/SoundRecipe.h"

#include <memory>
#include <span>

namespace engine {

/// A short mono sound: a WAV file, or a recipe that is synthesised once there is an output to hear it on.
class SoundClip final : public Asset {
public:
    static constexpr int SampleRate = SoundRecipe::SampleRate;

    static void Describe(TypeBuilder<SoundClip>& type);
    /// Reads any common WAV encoding. Several channels are mixed down to one.
    static std::unique_ptr<Asset> FromWav(std::string_view bytes);

    /// Seconds at pitch 1.
    float Length() const { return length; }
    /// Each play is detuned at random by up to this many semitones, so that repeats do not sound mechanical.
    float PitchVariation() const { return pitchVariation; }
    /// Values in -1..1. The first call synthesises a recipe.
    std::span<const float> Samples();
    /// The bytes of a 16-bit WAV file.
    std::string ToWav();

    void OnAfterDeserialize();

private:
    SoundRecipe recipe;
    float pitchVariation = 0.0f;
    float length = 0.0f;
    std::vector<float> samples;
};

} // namespace engine
