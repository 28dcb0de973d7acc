/*
 * Passes the static calls of `Sound` on to the run's `SoundWorld`, which holds the listener
 * volume, the voices and the output. No state is kept here, so settings and sounds belong to that
 * world.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/SoundWorld.h"

namespace engine {

float Sound::ListenerVolume() {
    return Service<SoundWorld>().listenerVolume;
}

void Sound::SetListenerVolume(float volume) {
    Service<SoundWorld>().listenerVolume = Clamp01(volume);
}

void Sound::PlayAtPoint(Ref<SoundClip> clip, Vec3 position, float volume) {
    // A full spatial blend makes the position count.
    PlayAtPoint(clip, position, {.volume = volume, .spatialBlend = 1.0f});
}

void Sound::PlayAtPoint(Ref<SoundClip> clip, Vec3 position, const SoundSettings& settings) {
    Service<SoundWorld>().Start({.clip = clip, .settings = settings, .position = position});
}

void Sound::Play(Ref<SoundClip> clip, float volume) {
    // The volume is a scale on top of default settings, and no position is given.
    Service<SoundWorld>().Start({.clip = clip, .volumeScale = volume});
}

int Sound::VoiceCount() {
    return static_cast<int>(Service<SoundWorld>().Voices().size());
}

bool Sound::OpenDevice() {
    const bool opened = Service<SoundWorld>().ChangeOutput(SoundOutput::OpenDevice);
    if (!opened) {
        Log::Info("There is no sound device: the game will be silent.");
    }
    return opened;
}

bool Sound::OpenLoopback() {
    return Service<SoundWorld>().ChangeOutput(SoundOutput::OpenLoopback);
}

void Sound::ReadLoopback(std::span<float> stereo) {
    // Clearing first means that a world without an output yields silence, not old buffer contents.
    std::ranges::fill(stereo, 0.0f);
    if (SoundOutput* output = Service<SoundWorld>().Output()) {
        output->ReadLoopback(stereo);
    }
}

void RegisterSoundTypes() {
    RegisterTypes<SoundClip, SoundMixer, SoundSource, SoundListener>();
    // With this, `Assets::Load` can make a clip from a ".wav" file.
    Assets::RegisterFileType(".wav", SoundClip::FromWav);
}

} // namespace engine
