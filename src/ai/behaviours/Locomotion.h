#pragma once

#include "ai/controller/AIBehaviour.h"
#include "ai/vision/FieldOfView.h"

// The behaviours that only walk.

namespace TarnwickFPSRuntime::AIModules {
class WayPointMap;
}

namespace TarnwickFPSRuntime::AIModules::Behaviour {

/// Walks after a target for as long as one is in view.
class AIFollowBehaviour final : public AIBehaviour {
public:
    static void Describe(engine::TypeBuilder<AIFollowBehaviour>& type);

private:
    void Update() override;

    Vision::TargetSelection targetSelection = Vision::TargetSelection::Nearest;
    engine::Ref<Vision::FieldOfView> fieldOfView;
    std::string targetBehaviour = "Idle"; ///< Takes over when no target is in view.
};

/// Walks from way point to way point, beginning with the first each time that it is enabled.
class AIPatrolBehaviour final : public AIBehaviour {
public:
    enum class PatrolType { Random, Sequential, Finite };
    friend engine::EnumNames NamesOf(PatrolType) { return "Random Sequential Finite"; }
    enum class LoadMap { Automatically, Manual };
    friend engine::EnumNames NamesOf(LoadMap) { return "Automatically Manual"; }

    static void Describe(engine::TypeBuilder<AIPatrolBehaviour>& type);

private:
    void OnInitialize() override;
    void OnEnable() override { currentIndex = 0; }
    void Update() override;
    void ChooseNextPoint(int count);

    PatrolType patrolType = PatrolType::Sequential;
    LoadMap loadMap = LoadMap::Manual;
    std::string mapName; ///< For `Automatically`: the object that carries the map.
    engine::Ref<WayPointMap> map;
    float tolerance = 0.125f;             ///< Horizontal metres. Keep it above the agent's stopping distance.
    std::string targetBehaviour = "Idle"; ///< Takes over at the end of a `Finite` patrol, or without way points.

    int currentIndex = 0;
};

/// Makes off, straight away from the nearest target in view.
class AIRunAwayVisionBehaviour final : public AIBehaviour {
public:
    static void Describe(engine::TypeBuilder<AIRunAwayVisionBehaviour>& type);

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnTargetsLost();

    engine::Ref<Vision::FieldOfView> fieldOfView;
    float minDistance = 0.0f;             ///< It runs from a target that is nearer than this many horizontal metres.
    std::string targetBehaviour = "Idle"; ///< Takes over when the last target goes out of view.
};

} // namespace TarnwickFPSRuntime::AIModules::Behaviour
