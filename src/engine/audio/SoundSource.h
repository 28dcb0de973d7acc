#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundMixer.h"

namespace engine {

/// How a sound is played. A source's fields in data have the same names.
struct SoundSettings {
    static void Describe(TypeBuilder<SoundSettings>& type);

    float volume = 1.0f;
    float pitch = 1.0f;        ///< A factor on speed and frequency.
    float spatialBlend = 0.0f; ///< 0 sounds the same everywhere; 1 comes from its place and fades with distance.
    float minDistance = 3.0f;  ///< Metres within which it is at full volume. It halves with each doubling beyond.
    float maxDistance = 80.0f; ///< Metres at which it has faded out altogether.
    Ref<SoundMixer> mixer;     ///< With none, it goes straight to the listener.
    std::string group = "Master";
};

/// Plays sounds from its object: one clip of its own, and up to `maxOneShots` overlapping one-shots. Sounds run on
/// unscaled frame time, with or without a device, and end when the source is disabled. A disabled source plays nothing.
class SoundSource final : public Component {
public:
    static void Describe(TypeBuilder<SoundSource>& type);

    Ref<SoundClip> Clip() const { return clip; }
    /// Takes effect with the next `Play`.
    void SetClip(Ref<SoundClip> value) { clip = value; }
    bool IsLooping() const { return loop; }
    void SetLooping(bool value) { loop = value; }

    /// Changes reach the sounds that are already playing.
    SoundSettings& Settings() { return settings; }
    float Volume() const { return settings.volume; }
    void SetVolume(float value) { settings.volume = value; }
    float Pitch() const { return settings.pitch; }

    /// Starts the source's own clip from its beginning, in place of the one that plays. Without a clip it only ends
    /// that one.
    void Play();
    /// Plays a clip once, over whatever else is playing. An empty clip is ignored.
    void PlayOneShot(Ref<SoundClip> oneShot, float volumeScale = 1.0f);
    /// Ends its own clip and its one-shots.
    void Stop();
    /// True while its own clip or one of its one-shots lasts.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool CanPlay() const;
    void PlayClip(Ref<SoundClip> oneShot) { PlayOneShot(oneShot); }

    Ref<SoundClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    int maxOneShots = 6; ///< One more takes the place of the oldest.
    SoundSettings settings;
};

/// The ears: placed sounds are heard from the listener that was enabled last, or from the origin if there is none.
class SoundListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
