#pragma once

#include "engine/Engine.h"

#include <map>
#include <string>
#include <vector>

// Sounds described as data. docs/sound.md is the guide to writing them.

namespace engine {

enum class Waveform { Sine, Triangle, Saw, Square, Noise, Rumble, Crackle };
inline EnumNames NamesOf(Waveform) {
    return "Sine Triangle Saw Square Noise Rumble Crackle";
}

/// A frequency that glides through evenly spaced values over a note. In data: hertz, a note name, or a list of them.
struct Sweep {
    std::vector<float> hertz;

    bool IsSet() const { return !hertz.empty(); }
    /// The value at `progress` in 0..1. It must be set.
    float At(float progress) const;
};
void ReadPlain(Sweep& value, const Data& data);

/// A periodic change of pitch or loudness. In data: `[rate, depth]`.
struct Wobble {
    float rate = 0.0f;  ///< In hertz.
    float depth = 0.0f; ///< Semitones for pitch, 0..1 for loudness.
};
void ReadPlain(Wobble& value, const Data& data);

/// One voice of a recipe: a wave, shaped by filters, drive and an envelope, struck once or several times.
struct SoundLayer {
    static void Describe(TypeBuilder<SoundLayer>& type);

    /// The seconds from one strike to its silence.
    float NoteLength() const { return attack + hold + decay; }
    int NoteCount() const { return notes.empty() ? repeat : repeat * static_cast<int>(notes.size()); }
    float StartOfNote(int index) const { return start + step * static_cast<float>(index); }
    void OnAfterDeserialize() const;

    Waveform wave = Waveform::Sine;
    Sweep pitch{{440.0f}}; ///< For `Crackle`, clicks per second. Noise and rumble ignore it.
    float gain = 1.0f;     ///< The layer's peak, relative to the other layers.
    float start = 0.0f;    ///< Seconds before the first strike.

    float attack = 0.001f; ///< Seconds.
    float hold = 0.0f;
    float decay = 0.2f;
    float curve = 4.0f; ///< The shape of the decay: 0 is a straight line, more is snappier.

    Wobble vibrato;
    Wobble tremolo;
    float jitter = 0.0f; ///< Semitones of random waver, which makes a voice rough.

    Sweep lowPass;
    Sweep highPass;
    std::vector<Sweep> bands; ///< Band-pass filters side by side: two or three make a vowel.
    float resonance = 0.7f;   ///< The quality factor of the bands or, without any, of the low-pass.
    float drive = 0.0f;       ///< Saturation; 0 is clean.

    std::vector<float> notes; ///< Semitones above `pitch`, struck in turn.
    int repeat = 1;           ///< How often the strike, or the whole list of notes, is played.
    float step = 0.1f;        ///< Seconds from one strike to the next.
    float fade = 1.0f;        ///< Each strike's loudness relative to the one before.
};

/// Layers, and what is done to their sum.
struct SoundRecipe {
    static constexpr int SampleRate = 44100;
    static constexpr float MaxLength = 30.0f;

    static void Describe(TypeBuilder<SoundRecipe>& type);

    /// Seconds, known without synthesising.
    float Length() const;
    /// Throws `std::invalid_argument` if it cannot be synthesised.
    void Validate() const;

    std::map<std::string, SoundLayer> layers; ///< Named, so that a recipe can extend another and change one.
    float transpose = 0.0f;                   ///< Semitones added to every pitch and filter.
    float stretch = 1.0f;                     ///< Multiplies every duration.
    float drive = 0.0f;                       ///< Saturation of the sum; 0 is clean.
    float reverb = 0.0f;                      ///< The loudness of the room, 0..1.
    float reverbTime = 0.5f;                  ///< Seconds that the room rings on.
    float level = 0.8f;                       ///< The peak of the finished sound.
    int seed = 1;                             ///< Chooses the noise.
};

} // namespace engine
