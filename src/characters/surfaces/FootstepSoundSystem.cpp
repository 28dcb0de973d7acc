/*
 * Turns steps, jumps and landings into one-shot sounds that fit the ground below. OnEnable starts
 * a timer or a foot probe if the mode needs one, while animation events arrive by themselves and
 * OnStart subscribes to jumps and landings. Each of these ends in PlayUnder, which probes for the
 * surface, finds its entry in the mapping, fetches a clip and plays it. OnCreate has to run first,
 * since it fetches the sound source and the terrain manager.
 */
#include "characters/surfaces/FootstepSoundSystem.h"

#include "characters/controllers/PlayerController.h"
#include "characters/surfaces/Surface.h"
#include "characters/surfaces/TerrainManager.h"
#include "core/utilities/Math.h"
#include "engine/animation/clips/AnimationEvent.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

namespace {

using ControllerSystems::PlayerController;

/// Above 0, so that the very first step sounds as soon as the character moves.
constexpr float InitialRate = 0.01f;

} // namespace

// Both ends of the range are negative infinity, below any squared speed, which is at least 0.
const FootstepSoundSystem::Interval FootstepSoundSystem::Interval::none{-Infinity, Vec2(-Infinity)};

void FootstepSoundSystem::Interval::Describe(TypeBuilder<Interval>& type) {
    type.Field("rate", &Interval::rate).Field("velocity", &Interval::velocity);
}

void FootstepSoundSystem::Describe(TypeBuilder<FootstepSoundSystem>& type) {
    type.Field("processingType", &FootstepSoundSystem::processingType)
        .Field("fetchType", &FootstepSoundSystem::fetchType)
        .Field("mapping", &FootstepSoundSystem::mapping)
        .Field("intervals", &FootstepSoundSystem::intervals)
        .Field("leftFoot", &FootstepSoundSystem::leftFoot)
        .Field("rightFoot", &FootstepSoundSystem::rightFoot)
        .Field("range", &FootstepSoundSystem::range)
        .Field("heightOffset", &FootstepSoundSystem::heightOffset)
        .Field("cullingLayer", &FootstepSoundSystem::cullingLayer)
        .Method("PlayFootstepSound", &FootstepSoundSystem::PlayFootstepSound)
        .Event("OnPlayClipCallback", &FootstepSoundSystem::OnPlayClipCallback);
}

Ref<SoundSource> FootstepSoundSystem::GetAudioSource() const {
    return audioSource;
}

Ref<TerrainManager> FootstepSoundSystem::GetTerrainManager() const {
    return terrainManager;
}

void FootstepSoundSystem::OnCreate() {
    audioSource = GetComponent<SoundSource>();
    // If this is empty, SurfaceAt falls back to physic materials, even on terrain.
    terrainManager = TerrainManager::GetRuntimeInstance();
}

void FootstepSoundSystem::OnEnable() {
    // The AnimationEvent mode needs no coroutine, because its steps come in through
    // PlayFootstepSound.
    if (processingType == ProcessingType::Interval) {
        processnigCoroutine.Start(&FootstepSoundSystem::StepByInterval, /*force*/ true);
    } else if (processingType == ProcessingType::Procedural) {
        processnigCoroutine.Start(&FootstepSoundSystem::StepByFeet, /*force*/ true);
    }
}

void FootstepSoundSystem::OnStart() {
    // Without a controller here or above, nothing is subscribed and jumps and landings stay
    // silent.
    if (const Ref<PlayerController> controller = GetComponentInParent<PlayerController>()) {
        controller->OnJumpCallback.Add(this,
                                       [this] { PlayUnder(GetTransform(), &FootstepSoundSystem::TryGetJumpClip); });
        controller->OnGroundedCallback.Add(this,
                                           [this] { PlayUnder(GetTransform(), &FootstepSoundSystem::TryGetLandClip); });
    }
}

void FootstepSoundSystem::PlayFootstepSound(const AnimationEvent& evt) {
    // The comparison is strict, so two clips blended at exactly 0.5 each both stay silent.
    if (evt.weight > ANIMATION_WEIGHT_RATIO) {
        PlayUnder(GetTransform(), &FootstepSoundSystem::TryGetStepClip);
    }
}

Routine FootstepSoundSystem::StepByInterval() {
    co_yield NextFrame{};
    const Ref<PlayerController> controller = GetComponent<PlayerController>();
    float rate = InitialRate;
    while (true) {
        // Vertical motion is dropped, and the square is compared with ranges that are squared too:
        // a pace of 3 to 5 metres a second needs an interval of 9 to 25.
        const float squaredSpeed = SqrLength(Flattened(controller->GetVelocity()));
        // Standing still is polled every frame and leaves the rate as it was, so after a pace
        // above 0 the first step on moving again sounds at once.
        if (squaredSpeed == 0.0f) {
            co_yield NextFrame{};
            continue;
        }
        // The rate tested here was chosen in the previous pass. With one interval of 0.5 seconds
        // for 9 to 25 and a squared speed of 16, the first pass plays because of InitialRate, then
        // waits 0.5. If the speed has become 36 by then, that pass still plays, but sets the rate
        // to 0, and the next ones are silent until an interval fits again.
        if (rate > 0.0f) {
            PlayUnder(GetTransform(), &FootstepSoundSystem::TryGetStepClip);
        }
        if (!intervals.empty()) {
            rate = RateAt(squaredSpeed);
        }
        // At a rate of 0 this is one frame.
        co_yield WaitSeconds{rate};
    }
}

float FootstepSoundSystem::RateAt(float squaredSpeed) const {
    for (const Interval& interval : intervals) {
        // An entry with a rate of 0 is passed over rather than ending the search, so a later one
        // that overlaps it can still apply.
        if (interval.GetRate() != 0.0f && CoreModules::Math::InRange(squaredSpeed, interval.GetVelocity())) {
            return interval.GetRate();
        }
    }
    return 0.0f;
}

// Both feet must be assigned, as they are dereferenced in every frame. The yield at the top puts
// the first probe one frame after enabling.
Routine FootstepSoundSystem::StepByFeet() {
    while (true) {
        co_yield NextFrame{};
        PlayUnder(*leftFoot, &FootstepSoundSystem::TryGetStepClip);
        PlayUnder(*rightFoot, &FootstepSoundSystem::TryGetStepClip);
    }
}

void FootstepSoundSystem::PlayUnder(const Transform& place, TryGetClip tryGetClip) {
    FootstepSoundStorage* sounds = nullptr;
    Clip clip;
    // The order matters: the fetch needs the entry that the probe fills in. Open air, an unmapped
    // surface and an empty list all end in silence.
    if (TryGetSoundsRelativeSurface(place.Position(), sounds) && (this->*tryGetClip)(sounds, clip)) {
        PlayClip(clip);
    }
}

bool FootstepSoundSystem::TryGetSoundsRelativeSurface(Vec3 position, FootstepSoundStorage*& sounds) const {
    // With both defaults at 0.1, a foot at height 2 is probed from 2.1 down to 1.9. Starting above
    // the foot lets the line meet ground into which the foot has sunk a little.
    const Hit hit = Physics::CastLine(position + Axis::Up * heightOffset, position + Axis::Down * range, cullingLayer,
                                      Triggers::Ignore);
    const auto isMapped = [this](Ref<Asset> key) { return mapping->ContainsKey(key); };
    const Ref<Asset> surface =
        hit ? SurfaceAt(hit.point, *hit.collider, *hit.transform, terrainManager, isMapped) : nullptr;
    // The filter has already confirmed that the key is in the mapping. The pointer leads to the
    // entry itself, not a copy, so that fetching a clip moves on the place kept there.
    sounds = surface ? &mapping->GetMapping()[surface] : nullptr;
    return sounds != nullptr;
}

bool FootstepSoundSystem::TryGetStepClip(FootstepSoundStorage* sounds, Clip& clip) const {
    return TryFetch(sounds, &FootstepSoundStorage::GetNextStepClip, &FootstepSoundStorage::GetRandomStepClip, clip);
}

bool FootstepSoundSystem::TryGetJumpClip(FootstepSoundStorage* sounds, Clip& clip) const {
    return TryFetch(sounds, &FootstepSoundStorage::GetNextJumpClip, &FootstepSoundStorage::GetRandomJumpClip, clip);
}

bool FootstepSoundSystem::TryGetLandClip(FootstepSoundStorage* sounds, Clip& clip) const {
    return TryFetch(sounds, &FootstepSoundStorage::GetNextLandClip, &FootstepSoundStorage::GetRandomLandClip, clip);
}

bool FootstepSoundSystem::TryFetch(FootstepSoundStorage* sounds, Fetch next, Fetch random, Clip& clip) const {
    // An empty slot in the list also gives false, but in sequential order it still uses up its
    // turn.
    clip = sounds != nullptr ? (sounds->*(fetchType == FetchType::Sequential ? next : random))() : nullptr;
    return static_cast<bool>(clip);
}

void FootstepSoundSystem::PlayClip(Clip clip) {
    audioSource->PlayOneShot(clip);
    OnPlayClipCallback.Raise(clip);
}

} // namespace TarnwickFPSRuntime::SystemModules
