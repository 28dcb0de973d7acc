/*
 * Reads sound recipes from data and checks that they can be synthesised. Frequencies become hertz
 * as they are read, so that everything later works with numbers alone. Each layer checks its own
 * values after loading, while `Validate` checks the recipe as a whole, using `Length` to bound its
 * duration.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>

namespace engine {
namespace {

/// Reads hertz, or a name from "C0" to "B9" with an optional "#" or "b".
float ReadFrequency(const Data& data) {
    if (!data.IsString()) {
        // Written as a negation so that NaN is refused too.
        if (!(data.AsFloat() > 0.0f)) {
            data.Fail("a frequency must be above 0");
        }
        return data.AsFloat();
    }
    // A letter's place in this string is its distance from C in semitones: D is at 2, F at 5 and A
    // at 9.
    constexpr std::string_view Octave = "C D EF G A B";
    const std::string& name = data.AsString();
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The length is tested first, so an empty name never gets as far as `name[0]`.
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '9') {
        data.Fail(fmt::format("\"{}\" is not a note such as \"C4\" or \"F#5\"", name));
    }
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // For "F#5" this is 5 - 9 + 1 + 12 = 9 semitones above A4, or about 740 Hz.
    const int aboveA4 = static_cast<int>(Octave.find(name[0])) - 9 + accidental + 12 * (name.back() - '4');
    return 440.0f * std::exp2(static_cast<float>(aboveA4) / 12.0f);
}

} // namespace

float Sweep::At(float progress) const {
    // With three values, a progress of 0.75 gives place 1.5, halfway from the second to the third.
    // An empty sweep would wrap `size() - 1`, hence the need for `IsSet`.
    const float place = Clamp01(progress) * static_cast<float>(hertz.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    const std::size_t to = std::min(from + 1, hertz.size() - 1);
    // Interpolates by ratio, so the glide is even to the ear: halfway from 200 to 800 Hz is 400,
    // not 500.
    return hertz[from] * std::pow(hertz[to] / hertz[from], place - static_cast<float>(from));
}

void ReadPlain(Sweep& value, const Data& data) {
    // Data replaces the default instead of adding to it, and null leaves the sweep unset.
    value.hertz.clear();
    if (data.IsArray()) {
        std::ranges::transform(data.Items(), std::back_inserter(value.hertz), ReadFrequency);
    } else if (!data.IsNull()) {
        value.hertz.push_back(ReadFrequency(data));
    }
}

void ReadPlain(Wobble& value, const Data& data) {
    if (data.Items().size() != 2) {
        data.Fail("expected [rate, depth]");
    }
    value = {data.Items()[0].AsFloat(), data.Items()[1].AsFloat()};
}

void SoundLayer::Describe(TypeBuilder<SoundLayer>& type) {
    type.Field("wave", &SoundLayer::wave)
        .Field("pitch", &SoundLayer::pitch)
        .Field("gain", &SoundLayer::gain)
        .Field("start", &SoundLayer::start)
        .Field("attack", &SoundLayer::attack)
        .Field("hold", &SoundLayer::hold)
        .Field("decay", &SoundLayer::decay)
        .Field("curve", &SoundLayer::curve)
        .Field("vibrato", &SoundLayer::vibrato)
        .Field("tremolo", &SoundLayer::tremolo)
        .Field("jitter", &SoundLayer::jitter)
        .Field("lowPass", &SoundLayer::lowPass)
        .Field("highPass", &SoundLayer::highPass)
        .Field("bands", &SoundLayer::bands)
        .Field("resonance", &SoundLayer::resonance)
        .Field("drive", &SoundLayer::drive)
        .Field("notes", &SoundLayer::notes)
        .Field("repeat", &SoundLayer::repeat)
        .Field("step", &SoundLayer::step)
        .Field("fade", &SoundLayer::fade);
}

void SoundLayer::OnAfterDeserialize() const {
    if (std::min({start, attack, hold, decay, step}) < 0.0f || repeat < 1) {
        throw std::invalid_argument("a sound layer's times cannot be negative, and \"repeat\" is at least 1");
    }
    // Low-pass and high-pass may stay unset, as the synthesiser then skips them. Pitch and bands
    // are always evaluated, and `resonance` is a divisor.
    if (!pitch.IsSet() || !std::ranges::all_of(bands, &Sweep::IsSet) || resonance <= 0.0f) {
        throw std::invalid_argument("a sound layer's pitch and bands cannot be empty, and \"resonance\" is above 0");
    }
}

void SoundRecipe::Describe(TypeBuilder<SoundRecipe>& type) {
    type.Field("layers", &SoundRecipe::layers)
        .Field("transpose", &SoundRecipe::transpose)
        .Field("stretch", &SoundRecipe::stretch)
        .Field("drive", &SoundRecipe::drive)
        .Field("reverb", &SoundRecipe::reverb)
        .Field("reverbTime", &SoundRecipe::reverbTime)
        .Field("level", &SoundRecipe::level)
        .Field("seed", &SoundRecipe::seed);
}

void SoundRecipe::Validate() const {
    // The negated comparison also refuses a length that is NaN.
    if (stretch <= 0.0f || reverbTime <= 0.0f || !(Length() <= MaxLength)) {
        throw std::invalid_argument(
            fmt::format("a sound's \"stretch\" and \"reverbTime\" are above 0, and it lasts at most {} s", MaxLength));
    }
}

float SoundRecipe::Length() const {
    float end = 0.0f;
    for (const auto& [name, layer] : layers) {
        // Steps are not negative, so a layer's last note is also the last to end. Three strikes of
        // 0.201 s, 0.1 s apart, end at 0.401 s.
        end = std::max(end, layer.StartOfNote(layer.NoteCount() - 1) + layer.NoteLength());
    }
    // Only the notes are stretched; the reverb's tail keeps its own time.
    return end * stretch + (reverb > 0.0f ? reverbTime : 0.0f);
}

} // namespace engine
