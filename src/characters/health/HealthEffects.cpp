/*
 * Lets health drive two effects by coroutines that run on the owner, since an effect is not itself
 * a component. Regeneration waits for the owner's damage callback and then heals in steps, while
 * the pitch effect starts at once and reads the health every frame. Initialization has to come
 * first, as it sets the owner that both routines read.
 */
#include "characters/health/HealthEffects.h"

#include "characters/health/CharacterHealth.h"
#include "characters/health/HealthFunctionMenu.h"
#include "engine/audio/SoundMixer.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void RegenerationEffect::Describe(TypeBuilder<RegenerationEffect>& type) {
    type.Base<HealthEffect>()
        .With(HealthFunctionMenu("Regeneration", "Regeneration"))
        .Field("increasePoints", &RegenerationEffect::increasePoints)
        .Field("rateTime", &RegenerationEffect::rateTime)
        .Field("delayTime", &RegenerationEffect::delayTime);
}

void RegenerationEffect::Initialization(CharacterHealth& owner) {
    characterHealth = owner;
    regenerationProcessCoroutine.SetOwner(owner);
    delay = {delayTime};
    rate = {rateTime};
    owner.OnTakeDamageCallback.Add(this, &RegenerationEffect::OnTakeDamage);
}

void RegenerationEffect::OnTakeDamage() {
    // The health is already lowered when this is called, so a fatal hit starts no healing.
    if (characterHealth->IsAlive()) {
        // The forced start replaces a run in progress, so the delay counts from the latest hit.
        regenerationProcessCoroutine.Start(this, &RegenerationEffect::RegenerationProcess, /*force*/ true);
    }
}

Routine RegenerationEffect::RegenerationProcess() {
    co_yield delay;
    // Checked again after every wait, because the character may have died meanwhile and
    // ApplyHealth on a health of 0 would revive it. From 95 of 100, a step of 10 is clamped to 100
    // and the loop ends after one more wait.
    while (characterHealth->GetHealth() < characterHealth->GetMaxHealth() && characterHealth->IsAlive()) {
        characterHealth->ApplyHealth(static_cast<float>(increasePoints));
        co_yield rate;
    }
}

void PitchMixerEffect::Describe(TypeBuilder<PitchMixerEffect>& type) {
    type.Base<HealthEffect>()
        .With(HealthFunctionMenu("Pitch Mixer", "Audio/Audio Mixer/Pitch Mixer"))
        .Field("mixer", &PitchMixerEffect::mixer)
        .Field("parameter", &PitchMixerEffect::parameter)
        .Field("minPitch", &PitchMixerEffect::minPitch)
        .Field("startPoint", &PitchMixerEffect::startPoint);
}

void PitchMixerEffect::Initialization(CharacterHealth& owner) {
    characterHealth = owner;
    coroutineObject.SetOwner(owner);
    coroutineObject.Start(this, &PitchMixerEffect::FollowHealth, /*force*/ true);
}

Routine PitchMixerEffect::FollowHealth() {
    while (true) {
        // With a minimum of 0 and a start point of 50, a health of 25 gives 0.5; a health of 2
        // gives 0.04, which minPitch then lifts to 0.1.
        const float share = InverseLerp(characterHealth->GetMinHealth(), startPoint, characterHealth->GetHealth());
        mixer->SetParameter(parameter, std::max(minPitch, share));
        co_yield NextFrame{};
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
