#pragma once

#include "game/flow/HubListener.h"

namespace engine {
class Image;
}

namespace Gravelhorn::Scripts {

class UiToWorldPos;

/// A pulsing pointer that floats over something in the world.
class TutorialTarget final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TutorialTarget>& type);

    void EnableImage(engine::Ref<engine::Transform> target);

private:
    void OnDisable() override;

    engine::Ref<UiToWorldPos> uiToWorldPos;
    engine::Ref<engine::Image> img;
};

/// Puts a pointer over its own object, until the first zombie dies.
class Tutorial final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<Tutorial>& type);

    /// Removes the pointer.
    void DestroyMe();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<TutorialTarget> tutorialPrefab;

    engine::Ref<engine::SceneObject> _obj;
};

} // namespace Gravelhorn::Scripts
