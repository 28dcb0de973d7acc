/*
 * Keeps the list of playing voices and moves each one on once per update. `Advance` asks `MixOf`
 * for the current gain, pitch, pan and looping, counts the clip time played, and then adjusts or
 * releases the channel. The output is optional: with none, channels stay 0 and the voices still
 * run and end on time.
 */
#include "engine/audio/SoundWorld.h"

#include "engine/audio/Sound.h"
#include "engine/frame/Application.h"
#include "engine/frame/World.h"

namespace engine {
namespace {

// Above 0, so that a voice's time always moves on and it ends at last.
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 10.0f;
/// The part of a sound's range after which it fades to nothing.
constexpr float FadeOutStart = 0.75f;

float Attenuation(const SoundSettings& settings, float distance) {
    if (distance <= settings.minDistance) {
        return 1.0f;
    }
    // The fade runs backwards, from 0 at `maxDistance` to 1 at three quarters of it. With 3 m and
    // 80 m, a sound 70 m away has 3 / 70 * 0.5, or about 0.02.
    const float fade = InverseLerp(settings.maxDistance, settings.maxDistance * FadeOutStart, distance);
    return settings.minDistance / distance * fade;
}

} // namespace

SoundWorld::SoundWorld() {
    voices.reserve(2 * Sound::MaxOneShots);
    World::On(Phase::Effects).Add(this, &SoundWorld::Update);
    Application::OnPauseChanged.Add(this, &SoundWorld::SetPaused);
}

SoundWorld::~SoundWorld() {
    CloseOutput();
}

bool SoundWorld::ChangeOutput(std::unique_ptr<SoundOutput> (*open)()) {
    CloseOutput();
    output = open();
    for (Voice& voice : voices) {
        // The mix is taken after `output` is set, because `MixOf` leaves out distance and pan
        // without one. Loops start again from the beginning of their clip; other voices run out
        // unheard.
        if (const SoundOutput::Mix mix = MixOf(voice); output && mix.loop) {
            voice.channel = output->Start(*voice.clip, mix);
        }
    }
    return output != nullptr;
}

void SoundWorld::Start(Voice voice) {
    if (!voice.clip || voice.clip->Length() <= 0.0f) {
        return;
    }
    if (voice.oneShot) {
        // The limit for one-shots of all sources together, on top of each source's own.
        Stop([](const Voice& other) { return other.oneShot; }, Sound::MaxOneShots - 1);
    }
    // A variation of 2 semitones and a draw of 0.5 raise the pitch by one semitone, a factor of
    // about 1.06. The draw is made with or without an output.
    voice.detune = std::exp2(random.Range(-1.0f, 1.0f) * voice.clip->PitchVariation() / 12.0f);
    voice.startFrame = Time::FrameCount();
    if (output) {
        voice.channel = output->Start(*voice.clip, MixOf(voice));
    }
    // Added at the end, which keeps the list oldest first, as `Stop` relies on.
    voices.push_back(std::move(voice));
}

void SoundWorld::Update() {
    std::erase_if(voices, [this](Voice& voice) { return !Advance(voice); });
}

bool SoundWorld::Advance(Voice& voice) {
    const SoundOutput::Mix mix = MixOf(voice);
    // The frame's delta covers time before the sound began, so it does not count in the frame of
    // its start.
    if (voice.startFrame != Time::FrameCount()) {
        voice.elapsed += Time::UnscaledDelta() * mix.pitch;
    }
    // A voice whose clip is gone has no length, and so ends now.
    const float length = voice.clip ? voice.clip->Length() : 0.0f;
    if (mix.loop && length > 0.0f) {
        voice.elapsed = Repeat(voice.elapsed, length);
    }
    const bool lasts = voice.elapsed < length;
    if (output) {
        // Released without being silenced, so that the device can finish the last stretch.
        lasts ? output->Adjust(voice.channel, mix) : output->Release(voice.channel);
    }
    return lasts;
}

SoundOutput::Mix SoundWorld::MixOf(const Voice& voice) const {
    SoundSource* source = voice.source.Get();
    const SoundSettings& settings = source != nullptr ? source->Settings() : voice.settings;
    const SoundMixer::Effect effect = settings.mixer ? settings.mixer->EffectOf(settings.group) : SoundMixer::Effect{};

    SoundOutput::Mix mix;
    mix.gain = std::max(0.0f, settings.volume * voice.volumeScale) * effect.gain * listenerVolume;
    mix.pitch = Clamp(settings.pitch * effect.pitch * voice.detune, LowestPitch, HighestPitch);
    mix.loop = !voice.oneShot && source != nullptr && source->IsLooping();
    // Only gain and pan depend on the output. Pitch and looping, which decide when a voice ends,
    // are the same without one.
    if (output && settings.spatialBlend > 0.0f) {
        const Vec3 offset = RelativeToListener(source != nullptr ? source->GetTransform().Position() : voice.position);
        const float distance = Length(offset);
        // A blend of 0.5 with an attenuation of 0.5 gives 0.75.
        mix.gain *= Lerp(1.0f, Attenuation(settings, distance), settings.spatialBlend);
        // Within a metre the pan narrows, so that a sound does not jump from ear to ear as it passes.
        mix.pan = Lerp(0.0f, offset.x / std::max(distance, 1.0f), settings.spatialBlend);
    }
    return mix;
}

Vec3 SoundWorld::RelativeToListener(Vec3 point) const {
    if (listeners.empty()) {
        return point;
    }
    const Transform& ears = listeners.back()->GetTransform();
    // Turned into the listener's own axes, so that x tells left from right.
    return ears.InverseTransformDirection(point - ears.Position());
}

void SoundWorld::CloseOutput() {
    if (output) {
        for (Voice& voice : voices) {
            // The channel is set to 0 because its number means nothing to the next output.
            output->Release(std::exchange(voice.channel, 0));
        }
        output.reset();
    }
}

void SoundWorld::SetPaused(bool paused) {
    if (output) {
        output->SetPaused(paused);
    }
}

} // namespace engine
