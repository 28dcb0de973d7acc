/*
 * Gives a clip its samples in one of two ways: `FromWav` decodes and converts a file at once,
 * while a recipe waits until `Samples` is first called. Both end up as mono floats in `samples`,
 * which `ToWav` writes out as 16-bit values.
 */
#include "engine/audio/SoundClip.h"

#include "engine/audio/SoundWorld.h"
#include "engine/audio/Synthesiser.h"

#include <SDL_audio.h>

#include <cstring>

namespace engine {
namespace {

// Lowest byte first: 300 in two bytes is 44, then 1.
void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

[[noreturn]] void FailToDecode() {
    throw DataError(fmt::format("not a readable WAV file: {}", SDL_GetError()));
}

} // namespace

void SoundClip::Describe(TypeBuilder<SoundClip>& type) {
    type.FieldsOf(&SoundClip::recipe).Field("pitchVariation", &SoundClip::pitchVariation);
}

std::unique_ptr<Asset> SoundClip::FromWav(std::string_view bytes) {
    SDL_AudioSpec format{};
    Uint8* decoded = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has SDL close `file`, even when loading fails.
    if (SDL_LoadWAV_RW(file, 1, &format, &decoded, &size) == nullptr) {
        FailToDecode();
    }
    // Frees SDL's buffer on each way out from here, exceptions included.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(decoded, SDL_FreeWAV);

    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_F32SYS, 1, SampleRate) < 0) {
        FailToDecode();
    }
    auto clip = std::make_unique<SoundClip>();
    if (size > 0) {
        // SDL converts in place, so the buffer must hold the largest intermediate size. With 1000
        // bytes and a `len_mult` of 2 that is 2000 bytes: 500 floats, plus one to cover rounding
        // down.
        clip->samples.resize(std::size_t{size} * static_cast<std::size_t>(conversion.len_mult) / sizeof(float) + 1);
        conversion.buf = reinterpret_cast<Uint8*>(clip->samples.data());
        conversion.len = static_cast<int>(size);
        std::memcpy(conversion.buf, decoded, size);
        if (SDL_ConvertAudio(&conversion) < 0) {
            FailToDecode();
        }
        clip->samples.resize(static_cast<std::size_t>(conversion.len_cvt) / sizeof(float));
        clip->samples.shrink_to_fit();
    }
    clip->length = static_cast<float>(clip->samples.size()) / SampleRate;
    return clip;
}

std::span<const float> SoundClip::Samples() {
    if (samples.empty()) {
        samples = Synthesise(recipe);
    }
    return samples;
}

std::string SoundClip::ToWav() {
    // This call also fills `samples`, which the loop below reads directly.
    const std::size_t size = Samples().size() * 2;
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36.
    AppendLittleEndian(bytes, 36 + size, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // The size of this chunk.
    AppendLittleEndian(bytes, 1, 2);  // Uncompressed.
    AppendLittleEndian(bytes, 1, 2);  // Channels.
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * 2, 4); // Bytes per second.
    AppendLittleEndian(bytes, 2, 2);              // Bytes per sample.
    AppendLittleEndian(bytes, 16, 2);             // Bits per sample.
    bytes += "data";
    AppendLittleEndian(bytes, size, 4);
    for (const float sample : samples) {
        // Without the clamp, a loud sample would wrap round to the opposite sign. The low two
        // bytes of a negative value are its 16-bit form: -1 gives FF FF.
        AppendLittleEndian(bytes, static_cast<std::size_t>(RoundToInt(Clamp(sample, -1.0f, 1.0f) * 32767.0f)), 2);
    }
    return bytes;
}

void SoundClip::OnAfterDeserialize() {
    recipe.Validate();
    // The length comes from the recipe, so it is known before there are samples.
    length = recipe.Length();
    // Synthesising takes some milliseconds: better while loading than on the first shot.
    if (Service<SoundWorld>().Output() != nullptr) {
        Samples();
    }
}

} // namespace engine
