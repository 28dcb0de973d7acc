#pragma once

#include "engine/audio/SoundSource.h"

#include <span>

namespace engine {

/// What concerns all sound. A world is silent, and opens no device, until its owner asks for an output.
class Sound {
public:
    /// One-shots that may sound at once, from all sources together. One more takes the place of the oldest.
    static constexpr int MaxOneShots = 32;

    /// Scales everything that is heard: 0..1, and 1 by default.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    /// Plays a clip once from a place in the world. It belongs to no object, so nothing cuts it short.
    static void PlayAtPoint(Ref<SoundClip> clip, Vec3 position, float volume = 1.0f);
    static void PlayAtPoint(Ref<SoundClip> clip, Vec3 position, const SoundSettings& settings);
    /// Plays a clip once from nowhere in particular, as the interface does.
    static void Play(Ref<SoundClip> clip, float volume = 1.0f);
    /// How many sounds are playing, heard or not.
    static int VoiceCount();

    /// Sends this world's sound to the default device. If there is none it returns false, and the world stays silent.
    static bool OpenDevice();
    /// Mixes into memory in place of a device; `ReadLoopback` takes the result.
    static bool OpenLoopback();
    /// Mixes the next stretch of sound: left and right in turn, at `SoundClip::SampleRate`.
    static void ReadLoopback(std::span<float> stereo);
};

/// Makes clips, mixers, sources and listeners known to data.
void RegisterSoundTypes();

} // namespace engine
