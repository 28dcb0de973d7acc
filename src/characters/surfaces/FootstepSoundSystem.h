#pragma once

#include "characters/surfaces/FootstepSoundMapping.h"
#include "core/routines/CoroutineObject.h"

namespace engine {
struct AnimationEvent;
class SoundSource;
} // namespace engine

namespace TarnwickFPSRuntime::SystemModules {

class TerrainManager;

/// Plays the steps, jumps and landings that fit the surface underfoot, on its object's `SoundSource`. It hears of
/// jumps and landings from a `PlayerController` on its object or above it, also while disabled.
class FootstepSoundSystem : public engine::Component {
public:
    /// What makes a step.
    enum class ProcessingType {
        AnimationEvent, ///< A clip's call to `PlayFootstepSound`.
        Interval,       ///< A timer set by the speed of the `PlayerController` on the same object.
        Procedural      ///< Each foot, in every frame in which it is on the ground.
    };
    friend engine::EnumNames NamesOf(ProcessingType) { return "AnimationEvent Interval Procedural"; }
    enum class FetchType { Sequential, Random };
    friend engine::EnumNames NamesOf(FetchType) { return "Sequential Random"; }

    /// The pace of steps within a range of speeds.
    class Interval {
    public:
        static const Interval none;
        static void Describe(engine::TypeBuilder<Interval>& type);

        Interval() = default;
        Interval(float rate, engine::Vec2 velocity) : rate(rate), velocity(velocity) {}

        float GetRate() const { return rate; }
        void SetRate(float seconds) { rate = seconds; }
        engine::Vec2 GetVelocity() const { return velocity; }
        void SetVelocity(engine::Vec2 value) { velocity = value; }

    private:
        float rate = 0.0f;     ///< Seconds between steps. With 0, the entry never applies.
        engine::Vec2 velocity; ///< The lowest and the highest squared level speed, both included.
    };

    /// The weight that a clip must exceed, so that only the stronger of two blended clips makes steps.
    static constexpr float ANIMATION_WEIGHT_RATIO = 0.5f;

    static void Describe(engine::TypeBuilder<FootstepSoundSystem>& type);

    /// After each clip that it plays.
    engine::Event<engine::Ref<engine::SoundClip>> OnPlayClipCallback;

    engine::Ref<FootstepSoundMapping> GetMapping() const { return mapping; }
    void SetMapping(engine::Ref<FootstepSoundMapping> value) { mapping = value; }
    ProcessingType GetProcessingType() const { return processingType; }
    /// Takes effect when it is next enabled.
    void SetProcessingType(ProcessingType value) { processingType = value; }
    FetchType GetFetchType() const { return fetchType; }
    void SetFetchType(FetchType value) { fetchType = value; }
    float GetRange() const { return range; }
    void SetRange(float value) { range = value; }
    engine::LayerMask GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(engine::LayerMask value) { cullingLayer = value; }
    engine::Ref<engine::SoundSource> GetAudioSource() const;
    engine::Ref<TerrainManager> GetTerrainManager() const;

protected:
    using Clip = engine::Ref<engine::SoundClip>;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { processnigCoroutine.Stop(); }

    virtual void PlayFootstepSound(const engine::AnimationEvent& evt);
    bool TryGetSoundsRelativeSurface(engine::Vec3 position, FootstepSoundStorage*& sounds) const;
    bool TryGetStepClip(FootstepSoundStorage* sounds, Clip& clip) const;
    bool TryGetJumpClip(FootstepSoundStorage* sounds, Clip& clip) const;
    bool TryGetLandClip(FootstepSoundStorage* sounds, Clip& clip) const;
    void PlayClip(Clip clip);

private:
    using Fetch = Clip (FootstepSoundStorage::*)();
    using TryGetClip = bool (FootstepSoundSystem::*)(FootstepSoundStorage*, Clip&) const;

    engine::Routine StepByInterval();
    engine::Routine StepByFeet();
    /// 0 outside every interval.
    float RateAt(float squaredSpeed) const;
    bool TryFetch(FootstepSoundStorage* sounds, Fetch next, Fetch random, Clip& clip) const;
    void PlayUnder(const engine::Transform& place, TryGetClip tryGetClip);

    ProcessingType processingType = ProcessingType::AnimationEvent;
    FetchType fetchType = FetchType::Random;
    engine::Ref<FootstepSoundMapping> mapping; ///< Must be set.
    std::vector<Interval> intervals;           ///< The first that fits counts.
    engine::Ref<engine::Transform> leftFoot;
    engine::Ref<engine::Transform> rightFoot;
    float range = 0.1f;        ///< Metres that the probe reaches below the foot.
    float heightOffset = 0.1f; ///< Metres above the foot at which it starts.
    engine::LayerMask cullingLayer{1};

    engine::Ref<engine::SoundSource> audioSource;
    engine::Ref<TerrainManager> terrainManager;
    CoreModules::CoroutineObject<> processnigCoroutine{this};
};

} // namespace TarnwickFPSRuntime::SystemModules
