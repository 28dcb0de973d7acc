/*
 * Renders a recipe into mono samples. Every strike of a layer runs from oscillator through
 * filters, drive and envelope, is scaled to its own peak and is added to the sum. The sum then
 * gets its drive, reverb, clean-up and final level, in that order. One random generator, seeded by
 * the recipe, serves all layers in order of their names, so a recipe gives the same noise each
 * time, but adding a layer changes the noise of those after it.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace engine {
namespace {

using Samples = std::vector<float>;

constexpr float Rate = SoundRecipe::SampleRate;
constexpr std::size_t TuningInterval = 16; ///< Samples between updates of pitch and filters.
// Stays below half the sample rate, where the tangent in `Filter::Tune` would go to infinity.
constexpr float HighestFrequency = Rate * 0.45f;

// Rounds down, and needs seconds that are not negative.
std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * Rate);
}

float Semitones(float count) {
    return std::exp2(count / 12.0f);
}

void Normalise(std::span<float> samples, float level) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    for (float& sample : samples) {
        // Silence has no peak to divide by and stays silence.
        sample = peak > 0.0f ? sample / peak * level : 0.0f;
    }
}

/// Brings the peak to 1 and rounds it off, so that `drive` means the same whatever came before.
void Saturate(std::span<float> samples, float drive) {
    Normalise(samples, 1.0f);
    if (drive > 0.0f) {
        const float ceiling = std::tanh(drive);
        for (float& sample : samples) {
            // Dividing by `ceiling` keeps the peak at 1 while quieter samples rise: with a drive
            // of 2, 0.5 becomes about 0.79.
            sample = std::tanh(sample * drive) / ceiling;
        }
    }
}

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    // Changes the coefficients but not the state, so a filter can be retuned in the middle of a
    // note. `quality` must be above 0.
    void Tune(float hertz, float quality) {
        gain = std::tan(Pi * std::min(hertz, HighestFrequency) / Rate);
        damping = 1.0f / quality;
        scale = 1.0f / (1.0f + gain * (gain + damping));
    }

    Output Process(float input) {
        // Each output depends on the others within the same sample. Solving for `high` first, with
        // the factor prepared in `Tune`, settles that without a sample of delay.
        const float high = (input - (gain + damping) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        return {low, band, high};
    }

private:
    float gain = 0.0f, damping = 0.0f, scale = 0.0f;
    float bandState = 0.0f, lowState = 0.0f;
};

// `Tune` must come before the first `Next`, because `Ramp` divides by the increment. The generator
// is shared and must outlive the oscillator.
class Oscillator {
public:
    Oscillator(Waveform wave, RandomGenerator& random) : wave(wave), random(random) {}

    // In cycles per sample: 440 Hz is about 0.01.
    void Tune(float hertz) { increment = std::min(hertz, HighestFrequency) / Rate; }

    float Next() {
        phase += increment;
        phase -= std::floor(phase);
        switch (wave) {
        case Waveform::Sine: return std::sin(2.0f * Pi * phase);
        case Waveform::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Waveform::Saw: return Ramp(phase);
        // The difference of two ramps half a cycle apart: at phase 0.25 it is -0.5 - 0.5 = -1, and
        // at 0.75 it is 1. Both jumps are smoothed by `Ramp`.
        case Waveform::Square: return Ramp(phase) - Ramp(phase < 0.5f ? phase + 0.5f : phase - 0.5f);
        case Waveform::Noise: return White();
        // A leaky sum of noise, which favours the lows. It can go far beyond 1, and `Saturate`
        // later brings it back.
        case Waveform::Rumble: return memory = memory * 0.985f + White();
        // The increment serves as the chance of a click in each sample, so a pitch of 50 gives
        // about 50 clicks a second, each dying away by a tenth per sample.
        case Waveform::Crackle: return memory = random.Value() < increment ? White() : memory * 0.9f;
        }
        return 0.0f;
    }

private:
    float White() { return random.Range(-1.0f, 1.0f); }

    /// A rising ramp whose jump is smoothed over two samples, which keeps high notes from aliasing.
    float Ramp(float at) const {
        // Not 0 only in the first sample after the jump, as `before` is only in the last one ahead
        // of it. With an increment of 0.1, phase 0.05 gives -0.9 + 0.25 = -0.65.
        const float after = std::max(1.0f - at / increment, 0.0f);
        const float before = std::max(1.0f - (1.0f - at) / increment, 0.0f);
        return 2.0f * at - 1.0f + after * after - before * before;
    }

    Waveform wave;
    RandomGenerator& random;
    float phase = 0.0f;
    float increment = 0.0f;
    float memory = 0.0f;
};

/// The filters of one layer, in series: bands, low-pass, high-pass.
class FilterChain {
public:
    explicit FilterChain(const SoundLayer& layer) : layer(layer), bands(layer.bands.size()) {}

    // `ratio` moves the filters along with the note, so that a layer keeps its character when
    // transposed.
    void Tune(float progress, float ratio) {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            bands[i].Tune(layer.bands[i].At(progress) * ratio, layer.resonance);
        }
        if (layer.lowPass.IsSet()) {
            // The resonance belongs to the bands if there are any, and to the low-pass otherwise.
            lowPass.Tune(layer.lowPass.At(progress) * ratio, bands.empty() ? layer.resonance : FlatQuality);
        }
        if (layer.highPass.IsSet()) {
            highPass.Tune(layer.highPass.At(progress) * ratio, FlatQuality);
        }
    }

    float Process(float input) {
        // The bands each take the unfiltered input and add up from 0; without bands the input
        // passes through.
        float value = bands.empty() ? input : 0.0f;
        for (Filter& band : bands) {
            value += band.Process(input).band;
        }
        // An unset filter has never been tuned and would give only zeros, so it is passed over.
        value = layer.lowPass.IsSet() ? lowPass.Process(value).low : value;
        return layer.highPass.IsSet() ? highPass.Process(value).high : value;
    }

private:
    // Close to 0.707, at which a two-pole filter has no peak at its cutoff.
    static constexpr float FlatQuality = 0.7f;

    const SoundLayer& layer;
    std::vector<Filter> bands;
    Filter lowPass;
    Filter highPass;
};

/// The layer's loudness `seconds` into an unstretched note.
float Envelope(const SoundLayer& layer, float seconds) {
    // With an attack of 0 this branch is never taken, so nothing is divided by 0.
    if (seconds < layer.attack) {
        return seconds / layer.attack;
    }
    const float decayed = InverseLerp(layer.attack + layer.hold, layer.NoteLength(), seconds);
    // The straight factor brings the note to 0 at its end, which the exponential alone would not.
    // With a curve of 4, halfway through the decay leaves 0.5 * exp(-2), about 0.07.
    return (1.0f - decayed) * std::exp(-layer.curve * decayed);
}

// Callers pass real seconds, so stretching a sound does not slow its vibrato or tremolo.
float Swing(const Wobble& wobble, float seconds) {
    return wobble.depth == 0.0f ? 0.0f : wobble.depth * std::sin(2.0f * Pi * wobble.rate * seconds);
}

Samples Strike(const SoundRecipe& recipe, const SoundLayer& layer, float note, RandomGenerator& random) {
    Samples samples(SampleCount(layer.NoteLength() * recipe.stretch));
    Oscillator oscillator(layer.wave, random);
    FilterChain filters(layer);
    float waver = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // True for the first sample, so oscillator and filters are tuned before they are used.
        if (i % TuningInterval == 0) {
            const float progress = static_cast<float>(i) / static_cast<float>(samples.size());
            // A random walk that is drawn back towards 0. It is drawn even without jitter, so that
            // turning jitter on leaves the layer's noise as it was.
            waver = waver * 0.98f + random.Range(-0.3f, 0.3f);
            const float bend = Swing(layer.vibrato, static_cast<float>(i) / Rate) + waver * layer.jitter;
            oscillator.Tune(layer.pitch.At(progress) * Semitones(recipe.transpose + note + bend));
            // The filters follow the note but not its bend.
            filters.Tune(progress, Semitones(recipe.transpose + note));
        }
        samples[i] = filters.Process(oscillator.Next());
    }
    // Drive comes before the envelope, so that a note's quiet tail is as saturated as its start.
    Saturate(samples, layer.drive);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float seconds = static_cast<float>(i) / Rate;
        // Only ever lowers the loudness: a depth of 1 swings between 0 and 1, a depth of 0.5
        // between 0.5 and 1.
        const float tremolo = 1.0f - 0.5f * (layer.tremolo.depth + Swing(layer.tremolo, seconds));
        // The envelope is written in unstretched seconds, hence the division.
        samples[i] *= Envelope(layer, seconds / recipe.stretch) * tremolo;
    }
    return samples;
}

void MixInto(std::span<float> sum, std::span<const float> part, float gain) {
    // Whatever reaches past the end of `sum` is dropped.
    for (std::size_t i = 0; i < std::min(sum.size(), part.size()); ++i) {
        sum[i] += part[i] * gain;
    }
}

void AddLayer(std::span<float> sum, const SoundRecipe& recipe, const SoundLayer& layer, RandomGenerator& random) {
    float gain = layer.gain;
    for (int i = 0; i < layer.NoteCount(); ++i, gain *= layer.fade) {
        // Goes through the list again for each repeat: with notes 0, 4 and 7, strike 4 is 4 % 3 =
        // 1, the note 4.
        const float note = layer.notes.empty() ? 0.0f : layer.notes[static_cast<std::size_t>(i) % layer.notes.size()];
        // `subspan` needs an offset within the sum, even if rounding puts the start past its end.
        const std::size_t start = std::min(SampleCount(layer.StartOfNote(i) * recipe.stretch), sum.size());
        Samples strike = Strike(recipe, layer, note, random);
        // Filters and envelope change the peak, so it is set here to make `gain` mean the same for
        // every wave.
        Normalise(strike, gain);
        MixInto(sum.subspan(start), strike, 1.0f);
    }
}

/// Echoes that lose their highs and fall by 60 dB in `ringTime` seconds.
Samples Echoes(const Samples& dry, std::size_t delay, float ringTime) {
    // 0.001 is -60 dB, spread over the passes that fit into `ringTime`. A delay of 1123 samples,
    // about 25 ms, and 0.5 s give about 0.70 for each pass.
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / Rate / ringTime);
    Samples wet(dry.size());
    float dulled = 0.0f;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        // The smoothing lies inside the loop, so each further echo is duller than the last.
        dulled = Lerp(dulled, dry[i - delay] + wet[i - delay] * feedback, 0.55f);
        wet[i] = dulled;
    }
    return wet;
}

/// An all-pass filter: smears each echo into many without colouring it.
void Diffuse(Samples& samples, std::size_t delay) {
    // A copy, because the loop overwrites `samples` while it still needs earlier input as well as
    // earlier output.
    const Samples input = samples;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = -0.6f * input[i] + (i >= delay ? input[i - delay] + 0.6f * samples[i - delay] : 0.0f);
    }
}

float Energy(const Samples& samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f);
}

void AddReverb(Samples& samples, float amount, float ringTime) {
    // The delays are primes, so that their echoes never pile up into a tone.
    Samples room(samples.size());
    for (const std::size_t delay : {1123u, 1361u, 1597u, 1871u, 2129u, 2411u}) {
        MixInto(room, Echoes(samples, delay, ringTime), 1.0f);
    }
    // In series, unlike the echoes above, so that each pass multiplies what the one before has
    // smeared.
    for (const std::size_t delay : {521u, 307u, 113u}) {
        Diffuse(room, delay);
    }
    if (const float energy = Energy(room); energy > 0.0f) {
        // Scales the room to the energy of the dry sound, so that `amount` is their ratio whatever
        // the ring time. A silent room was ruled out above.
        MixInto(samples, room, amount * std::sqrt(Energy(samples) / energy));
    }
}

/// Takes out what is too low to hear and fades the last few milliseconds: either would click.
void Tidy(Samples& samples) {
    constexpr float FadeSamples = 0.004f * Rate;
    Filter filter;
    filter.Tune(25.0f, 0.7f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Reaches 0 at the last sample, so the sound ends in exact silence.
        const auto left = static_cast<float>(samples.size() - 1 - i);
        samples[i] = filter.Process(samples[i]).high * Clamp01(left / FadeSamples);
    }
}

} // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    // The length includes the reverb's tail, so the echoes have room to ring on.
    Samples samples(SampleCount(recipe.Length()));
    RandomGenerator random(static_cast<std::uint32_t>(recipe.seed));
    for (const auto& [name, layer] : recipe.layers) {
        AddLayer(samples, recipe, layer, random);
    }
    Saturate(samples, recipe.drive);
    if (recipe.reverb > 0.0f) {
        AddReverb(samples, recipe.reverb, recipe.reverbTime);
    }
    Tidy(samples);
    // Comes last because reverb and clean-up both shift the peak. The clamp keeps samples within
    // -1 to 1.
    Normalise(samples, Clamp01(recipe.level));
    return samples;
}

} // namespace engine
