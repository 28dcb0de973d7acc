#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
}

namespace Gravelhorn::Scripts {

/// A loading bar. The one in the first scene also loads the gameplay scene and switches to it.
class Loading final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Loading>& type);

    /// Whether the bar that was enabled last is full. A level load waits for it.
    static inline engine::RunLong<bool> LoadingComplete{false};

    void SwitchScene();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine SwitchWhenReady();

    engine::Ref<engine::Image> lightImg;
    float fillingSpeed = 5.0f;         ///< The share of the rest that fills per second.
    bool sceneSwitch = false;          ///< Switches to `sceneName`.
    float delayBeforeSwitching = 2.0f; ///< Seconds from a full bar.
    std::string sceneName;
};

} // namespace Gravelhorn::Scripts
