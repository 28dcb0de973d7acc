#pragma once

#include "characters/cameras/FirstPersonCamera.h"
#include "characters/controllers/PlayerBodies.h"
#include "engine/input/InputFeed.h"
#include "game_events/PlayerBridge.h"
#include "support/WorldTest.h"

enum class PlayerBody { Capsule, Rigid };

/// The shipped player, free to look around, standing at the origin of a floor 400 m across. Runs for both bodies.
class PlayerTest : public WorldTest, public testing::WithParamInterface<PlayerBody> {
protected:
    using PlayerController = TarnwickFPSRuntime::SystemModules::ControllerSystems::PlayerController;
    using FirstPersonCamera = TarnwickFPSRuntime::SystemModules::CameraSystems::FirstPersonCamera;

    PlayerTest() {
        UseShippedAsset("Characters/Player");
        WriteAsset("Body", GetParam() == PlayerBody::Capsule ? R"({ "$extends": "Characters/Player" })" : RigidPlayer);
        Gravelhorn::Scripts::PlayerBridge::FreezeCameraRot = false;
        floor = AddBox({0, -0.5f, 0}, {400, 1, 400});
        SpawnPlayer();
    }

    /// Replaces the player with one whose camera has these fields and that has these further components, and lets it
    /// settle.
    void SpawnPlayer(std::string_view cameraFields = "", std::string_view components = "") {
        if (player) {
            engine::Destroy(player->GetObject());
            Step();
        }
        const auto object =
            Spawn(fmt::format(R"({{ "$extends": "Body", "components": {{ "FirstPersonCamera": {{ {} }}{} {} }} }})",
                              cameraFields, components.empty() ? "" : ",", components));
        player = object->GetComponent<PlayerController>();
        camera = object->GetComponent<FirstPersonCamera>();
        Run(0.2f);
    }

    engine::Ref<engine::SceneObject> AddBox(engine::Vec3 center, engine::Vec3 size, std::string_view layer = "Ground") {
        const auto box = Spawn(fmt::format(R"({{ "layer": "{}", "components": {{ "BoxCollider": {{}} }} }})", layer));
        box->GetTransform().SetPosition(center);
        box->GetComponent<engine::BoxCollider>()->SetSize(size);
        return box;
    }

    /// The highest that `measure` is after any frame of that many seconds.
    float Peak(float seconds, const std::function<float()>& measure) {
        float peak = -engine::Infinity;
        for (float time = 0.0f; time < seconds; time += frameTime) {
            Step();
            peak = std::max(peak, measure());
        }
        return peak;
    }

    /// The metres per second that the player really covers over the ground, once its smoothing has settled.
    engine::Vec3 SettledVelocity() {
        Run(1.0f);
        const engine::Vec3 start = Position();
        Run(1.0f);
        return engine::Flattened(Position() - start);
    }

    engine::Vec3 Position() const { return player->GetTransform().Position(); }
    float FieldOfView() const { return camera->GetCamera()->fieldOfView; }

    engine::Ref<engine::SceneObject> floor;
    engine::Ref<PlayerController> player;
    engine::Ref<FirstPersonCamera> camera;

private:
    static constexpr const char* RigidPlayer = R"({ "$extends": "Characters/Player", "components": {
        "CharacterBody": null, "PlayerCharacterController": null,
        "RigidBody": { "mass": 80, "useGravity": false, "constraints": "Rotation" },
        "CapsuleCollider": { "center": [0, 0.9, 0], "height": 1.8, "radius": 0.4 },
        "PlayerRigidbodyController": { "playerCamera": "@.", "walkSpeed": 3.5, "groundCullingLayer": "Ground",
                                       "roofCullingLayer": "Ground", "wallCullingLayer": "Walls" } } })";
};

inline void PrintTo(PlayerBody body, std::ostream* out) {
    *out << (body == PlayerBody::Capsule ? "Capsule" : "Rigid");
}

inline auto BothBodies() {
    return testing::Values(PlayerBody::Capsule, PlayerBody::Rigid);
}
