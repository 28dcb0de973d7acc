/*
 * Plays clips through one OpenAL device and context, reusing both sources and uploaded clips. A
 * channel goes from `Start` through `Adjust` to `Release`, and `Acquire` hands it out again once
 * it has stopped playing. Gain and pan arrive already worked out, so OpenAL only mixes. Callers
 * release their channels before destroying the object, because the destructor deletes only
 * released ones.
 */
#include "engine/audio/SoundOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>

namespace engine {
namespace {

/// Degrees off centre at full pan: well to one side, but never in one ear alone.
constexpr float WidestAngle = 22.0f;

// Takes ownership of `device`: it is closed here if no context can be made, and otherwise by the
// `SoundOutput`.
std::unique_ptr<SoundOutput> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (device == nullptr) {
        return nullptr;
    }
    // The limiter keeps a blast on top of gunfire from clipping.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Distance is already part of `Mix::gain`; OpenAL's own model would fade the sound a second
    // time.
    alDistanceModel(AL_NONE);
    return std::make_unique<SoundOutput>(device, context);
}

} // namespace

std::unique_ptr<SoundOutput> SoundOutput::OpenDevice() {
    return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback() {
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, SoundClip::SampleRate});
}

SoundOutput::~SoundOutput() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to a source.
    alDeleteSources(static_cast<ALsizei>(released.size()), released.data());
    for (const auto& [clip, buffer] : buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

SoundOutput::Channel SoundOutput::Start(SoundClip& clip, const Mix& mix) {
    const Channel channel = Acquire();
    if (channel != 0) {
        alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        Adjust(channel, mix);
        alSourcePlay(channel);
    }
    return channel;
}

void SoundOutput::Adjust(Channel channel, const Mix& mix) {
    if (channel != 0) {
        const float angle = mix.pan * WidestAngle * DegToRad;
        // The source sits on a unit circle before the listener, who faces -z. A pan of 1 gives 22
        // degrees, so x is about 0.37 and z about -0.93.
        alSource3f(channel, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
        alSourcef(channel, AL_GAIN, mix.gain);
        alSourcef(channel, AL_PITCH, mix.pitch);
        alSourcei(channel, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
    }
}

void SoundOutput::Silence(Channel channel) {
    if (channel != 0) {
        alSourceStop(channel);
    }
}

void SoundOutput::Release(Channel channel) {
    if (channel != 0) {
        // A looping source would never stop by itself, and `Acquire` would never find it idle.
        alSourcei(channel, AL_LOOPING, AL_FALSE);
        released.push_back(channel);
    }
}

void SoundOutput::SetPaused(bool paused) {
    paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

void SoundOutput::ReadLoopback(std::span<float> stereo) {
    // OpenAL counts frames, and a stereo frame is two floats.
    alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

SoundOutput::Channel SoundOutput::Acquire() {
    const auto idle = std::ranges::find_if(released, [](Channel channel) {
        ALint state = AL_STOPPED;
        alGetSourcei(channel, AL_SOURCE_STATE, &state);
        return state != AL_PLAYING;
    });
    Channel channel = 0;
    if (idle != released.end()) {
        channel = *idle;
        released.erase(idle);
    } else {
        // If this fails, `channel` stays 0 and `Start` returns none.
        alGenSources(1, &channel);
    }
    return channel;
}

ALuint SoundOutput::BufferOf(SoundClip& clip) {
    // A clip seen for the first time gets a 0 entry here, which the next test takes as not yet
    // uploaded.
    ALuint& buffer = buffers[clip.Id()];
    if (buffer == 0) {
        const std::span<const float> samples = clip.Samples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     SoundClip::SampleRate);
    }
    return buffer;
}

} // namespace engine
