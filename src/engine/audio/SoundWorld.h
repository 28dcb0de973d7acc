#pragma once

#include "engine/audio/SoundOutput.h"
#include "engine/audio/SoundSource.h"

#include <algorithm>

namespace engine {

/// One sound that is playing.
struct Voice {
    Ref<SoundClip> clip;
    Ref<SoundSource> source; ///< With one, its settings and position are used in place of the two below.
    SoundSettings settings;
    Vec3 position;
    float volumeScale = 1.0f;
    bool oneShot = true;

    float detune = 1.0f;
    float elapsed = 0.0f; ///< Seconds of the clip that have been played.
    std::int64_t startFrame = 0;
    SoundOutput::Channel channel = 0;
};

/// Keeps this run's voices. It moves them on by frame time alone, so a game runs the same heard or unheard.
class SoundWorld final : public Object {
public:
    SoundWorld();
    ~SoundWorld() override;

    /// Null in a silent world.
    SoundOutput* Output() const { return output.get(); }
    /// Closes the present output and calls `open` for another. Of the sounds under way, only loops carry over.
    bool ChangeOutput(std::unique_ptr<SoundOutput> (*open)());

    /// Oldest first.
    const std::vector<Voice>& Voices() const { return voices; }
    void Start(Voice voice);

    /// Cuts short the voices that match, oldest first, until at most `keep` of them are left.
    template <class Matches>
    void Stop(Matches matches, int keep = 0) {
        auto excess = std::ranges::count_if(voices, matches) - keep;
        std::erase_if(voices, [&](const Voice& voice) {
            const bool cut = matches(voice) && excess-- > 0;
            if (cut && output) {
                output->Silence(voice.channel);
                output->Release(voice.channel);
            }
            return cut;
        });
    }

    float listenerVolume = 1.0f;
    std::vector<Ref<SoundListener>> listeners; ///< In order of enabling.

private:
    void Update();
    /// False once the voice has ended.
    bool Advance(Voice& voice);
    SoundOutput::Mix MixOf(const Voice& voice) const;
    /// A point as the listener sees it.
    Vec3 RelativeToListener(Vec3 point) const;
    void CloseOutput();
    void SetPaused(bool paused);

    std::vector<Voice> voices;
    std::unique_ptr<SoundOutput> output;
    RandomGenerator random; ///< Its own, so that adding a sound never changes the course of a game.
};

} // namespace engine
