#pragma once

#include "ai/combat/Cues.h"
#include "ai/combat/Magazine.h"
#include "ai/controller/AIBehaviour.h"
#include "ai/places/CoverMap.h"
#include "ai/vision/FieldOfView.h"
#include "core/routines/CoroutineObject.h"

#include <optional>

namespace engine {
class Collider;
}

namespace TarnwickFPSRuntime::AIModules::Behaviour {

/// Fires bursts at a target from cover, and searches for it once it has been out of view for a while. A subclass
/// supplies the shot. The magazine and the cover point are kept while other behaviours run.
class AIShootingBehaviour : public AIBehaviour {
public:
    enum class CoverBehaviour { AnyAvailable, Nearest, Distant };
    friend engine::EnumNames NamesOf(CoverBehaviour) { return "AnyAvailable Nearest Distant"; }
    enum class CoverMapInitialization { ByName, Manual };
    friend engine::EnumNames NamesOf(CoverMapInitialization) { return "ByName Manual"; }

    static void Describe(engine::TypeBuilder<AIShootingBehaviour>& type);

    /// The cover map outlives its users, so the point is handed back.
    ~AIShootingBehaviour() override { LeaveCover(); }

    engine::Ref<engine::Transform> GetTarget() const { return target; }
    engine::Ref<engine::Collider> GetTargetCollider() const { return targetCollider; }

protected:
    /// An override calls this first.
    void OnInitialize() override;
    /// One shot at the target, which exists.
    virtual void MakeShoot() = 0;
    engine::Vec3 AimPoint() const;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnResume() override;

    void UpdateTarget();
    void StartFighting();
    void StopFighting();

    engine::Routine ShootingProcessing();
    void Fire();
    float BurstPause() const;

    engine::Routine CoverProcessing();
    void TakeCover();
    engine::Ref<CoverSystem::CoverPoint> FindCover() const;
    void LeaveCover();

    engine::Routine SearchProcessing();
    engine::Routine Comb();

    Vision::TargetSelection targetSelection = Vision::TargetSelection::First;
    engine::Ref<Vision::FieldOfView> fieldOfView;

    int rpm = 850;                    ///< Rounds per minute within a burst.
    int queue = 7;                    ///< Shots in a burst; 0 fires without pauses.
    bool randomizeQueueDelay = false; ///< Draws each pause from `queueDelayRange`.
    float queueDelay = 1.25f;         ///< Seconds between bursts.
    engine::Vec2 queueDelayRange{0.0f, 3.5f};
    engine::Ref<engine::SoundClip> fireSound;
    engine::Ref<engine::ParticleSystem> fireEffect;
    int bulletCount = 31;    ///< A full magazine. A negative one never runs out.
    float reloadTime = 2.0f; ///< Seconds.
    engine::Ref<engine::SoundClip> reloadSound;
    CoreModules::AnimatorState fireState = "Fire";
    CoreModules::AnimatorState reloadState = "Reload";
    engine::Ref<engine::SoundSource> audioSource;

    float delayTime = 5.0f;        ///< Seconds from losing the target to the search.
    int searchSteps = 2;           ///< How many places it visits, the first being where it last saw the target.
    float searchStepRadius = 5.5f; ///< Metres from one place to the next, at most.
    std::string targetBehaviour;   ///< Takes over after a vain search. With none, it waits and searches again.

    CoverBehaviour coverBehaviour = CoverBehaviour::AnyAvailable;
    CoverMapInitialization coverMapInitialization = CoverMapInitialization::Manual;
    std::string coverMapName = "Idle";           ///< For `ByName`: the object that carries the map.
    engine::Ref<CoverSystem::CoverMap> coverMap; ///< Without one, it steps in front of the target.

    Combat::Cues cues;
    Combat::Magazine magazine;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Collider> targetCollider;
    std::optional<engine::Vec3> lastTargetPosition; ///< A search moves it on from place to place.
    engine::Ref<CoverSystem::CoverPoint> coverPoint;
    CoreModules::CoroutineObject<> shootingProcessing;
    CoreModules::CoroutineObject<> coverProcessing;
    CoreModules::CoroutineObject<> searchProcessing;
};

} // namespace TarnwickFPSRuntime::AIModules::Behaviour
