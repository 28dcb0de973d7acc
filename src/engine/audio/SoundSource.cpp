/*
 * Turns calls on a component into voices of the `SoundWorld`, and keeps no playing state of its
 * own. A source finds its voices by comparing `Voice::source` with itself, and tells its own clip
 * from its one-shots by `oneShot`. Listeners only enter and leave the world's list.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/SoundWorld.h"

namespace engine {

void SoundSettings::Describe(TypeBuilder<SoundSettings>& type) {
    type.Field("volume", &SoundSettings::volume)
        .Field("pitch", &SoundSettings::pitch)
        .Field("spatialBlend", &SoundSettings::spatialBlend)
        .Field("minDistance", &SoundSettings::minDistance)
        .Field("maxDistance", &SoundSettings::maxDistance)
        .Field("mixer", &SoundSettings::mixer)
        .Field("group", &SoundSettings::group);
}

// "PlayOneShot" is bound to `PlayClip`, which takes the clip alone and leaves the volume scale at
// 1.
void SoundSource::Describe(TypeBuilder<SoundSource>& type) {
    type.Field("clip", &SoundSource::clip)
        .Field("loop", &SoundSource::loop)
        .Field("playOnEnable", &SoundSource::playOnEnable)
        .Field("maxOneShots", &SoundSource::maxOneShots)
        .FieldsOf(&SoundSource::settings)
        .Method("Play", &SoundSource::Play)
        .Method("PlayOneShot", &SoundSource::PlayClip)
        .Method("Stop", &SoundSource::Stop)
        .Method("SetVolume", &SoundSource::SetVolume);
}

void SoundSource::Play() {
    if (CanPlay()) {
        auto& world = Service<SoundWorld>();
        // Stopping comes first, or the new voice would match and be cut as well.
        world.Stop([this](const Voice& voice) { return voice.source == this && !voice.oneShot; });
        world.Start({.clip = clip, .source = this, .oneShot = false});
    }
}

void SoundSource::PlayOneShot(Ref<SoundClip> oneShot, float volumeScale) {
    if (oneShot && CanPlay()) {
        auto& world = Service<SoundWorld>();
        // Leaves room for the one about to start: with a limit of 6, the five newest stay.
        world.Stop([this](const Voice& voice) { return voice.source == this && voice.oneShot; }, maxOneShots - 1);
        world.Start({.clip = oneShot, .source = this, .volumeScale = volumeScale});
    }
}

void SoundSource::Stop() {
    Service<SoundWorld>().Stop([this](const Voice& voice) { return voice.source == this; });
}

bool SoundSource::IsPlaying() const {
    // A voice stays in the list until the world's update finds its time used up, so the answer
    // does not depend on a device.
    return std::ranges::any_of(Service<SoundWorld>().Voices(),
                               [this](const Voice& voice) { return voice.source == this; });
}

void SoundSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void SoundSource::OnDisable() {
    Stop();
}

bool SoundSource::CanPlay() const {
    // Not IsActiveAndEnabled: a sibling may ask from its own OnEnable, before this component's has run.
    return IsEnabled() && GetObject().IsActiveInHierarchy();
}

void SoundListener::OnEnable() {
    Service<SoundWorld>().listeners.emplace_back(this);
}

void SoundListener::OnDisable() {
    // Erased by value, since listeners may be disabled in any order; the last one remaining then
    // takes over.
    std::erase(Service<SoundWorld>().listeners, this);
}

} // namespace engine
