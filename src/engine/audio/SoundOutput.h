#pragma once

#include "engine/audio/SoundClip.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <unordered_map>

namespace engine {

/// An open OpenAL device. It only makes heard what `SoundWorld` has decided; what the game does never depends on what
/// it reports.
class SoundOutput {
public:
    /// One sound being mixed. 0 is none, which every call accepts.
    using Channel = ALuint;

    struct Mix {
        float gain = 1.0f;
        float pitch = 1.0f;
        float pan = 0.0f; ///< From -1, left, to 1.
        bool loop = false;
    };

    /// Both give null if the device cannot be had.
    static std::unique_ptr<SoundOutput> OpenDevice();
    static std::unique_ptr<SoundOutput> OpenLoopback();

    SoundOutput(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    /// None if the device has no channel left.
    Channel Start(SoundClip& clip, const Mix& mix);
    void Adjust(Channel channel, const Mix& mix);
    void Silence(Channel channel);
    /// Gives the channel back. The device runs a little behind the game, so what is left of its sound plays on.
    void Release(Channel channel);

    void SetPaused(bool paused);
    void ReadLoopback(std::span<float> stereo);

private:
    Channel Acquire();
    ALuint BufferOf(SoundClip& clip);

    ALCdevice* device;
    ALCcontext* context;
    std::vector<Channel> released;
    std::unordered_map<ObjectId, ALuint> buffers;
};

} // namespace engine
