#pragma once

#include "engine/Engine.h"

namespace engine {
class Camera;
}

namespace Gravelhorn::Scripts {

/// What many small scripts need at hand: the player, the main camera and waits.
class Utilities final : public engine::Component {
public:
    /// Set when the game manager is created.
    static engine::Ref<engine::Transform> PlayerTransform() { return *playerTransform; }
    static void SetPlayerTransform(engine::Ref<engine::Transform> value) { playerTransform = value; }
    /// The main camera at the moment that this component was enabled.
    static engine::Ref<engine::Camera> MainCamera() { return *mainCamera; }

    /// A wait of scaled time; 0 ends with the next frame. Waits are plain values, so any duration is free.
    static engine::WaitSeconds GetWaitTime(float seconds) { return {seconds}; }
    /// How full a bar is; 0 when there is no total to measure against.
    static float Share(float amount, float total) { return total > 0.0f ? amount / total : 0.0f; }
    /// Activates or deactivates an object that the scene may have left unset.
    static void Show(engine::Ref<engine::SceneObject> object, bool shown) {
        if (object) {
            object->SetActive(shown);
        }
    }

private:
    void OnEnable() override;

    static inline engine::RunLong<engine::Ref<engine::Transform>> playerTransform;
    static inline engine::RunLong<engine::Ref<engine::Camera>> mainCamera;
};

} // namespace Gravelhorn::Scripts
