/*
 * Gives the agent tests a common stage: a yard to walk on, an agent built from JSON and a player
 * for it to hunt. The spawn helpers fill the shared members body, controller and quarry, and the
 * waiting helpers run the world until these reach a state or a timeout passes. An agent must
 * therefore be spawned or adopted before its state is asked for, and a quarry before hits can be
 * counted.
 */
#pragma once

#include "ai/controller/NavMeshAIController.h"
#include "characters/health/ObjectHealth.h"
#include "engine/navigation/NavigationAgent.h"
#include "support/WorldTest.h"

/// A walkable yard of 60 by 60 m, with helpers to put one agent and its quarry on it.
class AgentTest : public WorldTest {
protected:
    using Health = TarnwickFPSRuntime::SystemModules::ObjectHealth;
    using DamageInfo = TarnwickFPSRuntime::SystemModules::DamageInfo;

    AgentTest() : WorldTest(Shipped::Everything) {
        // The box is 1 m thick and centred at -0.5, so its upper face, the ground, lies at a
        // height of 0.
        yard = Spawn(R"({ "layer": "Ground", "components": {
            "BoxCollider": { "center": [0, -0.5, 0], "size": [60, 1, 60] }, "NavigationSurface": {} } })");
    }

    /// An agent at the origin that sees players within 12 m, all around. It starts in the behaviour "Start".
    void SpawnAgent(std::string_view behaviours, std::string_view components = R"("NavigationAgent": {})") {
        // The doubled braces are literal ones for fmt. The behaviours go inside the controller's
        // own object, while the components are added beside the field of view, so both arguments
        // are bare JSON members without outer braces.
        Adopt(Spawn(fmt::format(R"({{ "name": "Agent", "components": {{
            "NavMeshAIController": {{ "startBehaviour": "Start", "behaviours": {{ {} }} }}, "AICharacterHealth": {{}},
            "ProceduralFieldOfView": {{ "cullingLayer": "Player", "obstacleLayer": "Walls", "viewAngle": 361,
                                        "viewRadius": 12, "heightOffset": 1.5, "searchRate": 0.1 }}, {} }},
            "children": [{{ "name": "Muzzle", "position": [0, 1, 0] }}] }})",
                                behaviours, components)));
    }
    // Points the helpers at an object spawned elsewhere, such as one from a shipped scene.
    void Adopt(engine::Ref<engine::SceneObject> object) {
        body = object;
        controller = body->GetComponent<TarnwickFPSRuntime::AIModules::NavMeshAIController>();
    }

    /// A player that outlasts any fight, and notes the time of each hit on it.
    void SpawnQuarry(engine::Vec3 position) {
        quarry = Spawn(R"({ "name": "Quarry", "tag": "Player", "layer": "Player", "components": {
            "BoxCollider": { "center": [0, 1, 0], "size": [1.8, 2, 0.6] },
            "ObjectHealth": { "health": 10000, "maxHealth": 10000 } } })");
        quarry->GetTransform().SetPosition(position);
        // A new quarry gets its own handler, but hits goes on growing across quarries until a test
        // clears it.
        quarry->GetComponent<Health>()->OnTakeDamageCallback.Add(quarry.Get(), [this](float, const DamageInfo& info) {
            hits.push_back(engine::Time::Now());
            lastSender = info.sender;
        });
    }

    const std::string& Active() const { return controller->GetActiveBehaviour(); }
    // Height is dropped, so that distances are measured on the ground.
    engine::Vec3 Position() const { return engine::Flattened(body->GetTransform().Position()); }
    void Hurt(float amount) const { body->GetComponent<Health>()->TakeDamage(amount, {}); }
    void Reactivate() {
        body->SetActive(false);
        // The frames in between let the world run while the agent is inactive.
        Step(2);
        body->SetActive(true);
    }

    [[nodiscard]] bool Enters(std::string_view behaviour, float timeout = 30.0f) {
        return RunUntil([&] { return Active() == behaviour; }, timeout);
    }
    [[nodiscard]] bool Reaches(engine::Vec3 place, float timeout = 30.0f) {
        return RunUntil([&] { return engine::Distance(Position(), place) < 0.45f; }, timeout);
    }
    [[nodiscard]] bool LandsHits(std::size_t count, float timeout = 30.0f) {
        // The count is of new hits: with 2 noted already, a count of 1 waits for the third.
        const std::size_t total = hits.size() + count;
        return RunUntil([&] { return hits.size() >= total; }, timeout);
    }

    engine::Ref<engine::SceneObject> yard;
    engine::Ref<engine::SceneObject> body;
    engine::Ref<TarnwickFPSRuntime::AIModules::NavMeshAIController> controller;
    engine::Ref<engine::SceneObject> quarry;
    std::vector<float> hits;
    engine::Ref<engine::Transform> lastSender;
};
