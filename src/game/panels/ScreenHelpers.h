#pragma once

#include "engine/Engine.h"

namespace engine {
class Camera;
}

namespace Gravelhorn::Scripts {

/// Keeps a piece of an overlay canvas over a point of the world.
class UiToWorldPos final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UiToWorldPos>& type);

    void SetPlacementTransform(engine::Ref<engine::Transform> target);

private:
    void OnEnable() override { FindCamera(); }
    void OnUpdate() override;
    void FindCamera();

    engine::Ref<engine::Transform> placementPosition;
    engine::Vec3 offset;                     ///< In the world.
    engine::Ref<engine::Camera> _mainCamera; ///< If unset, the main one.
};

/// As it is created, has the canvases that scale by `Match` follow the width of a phone, or the height of a tablet.
class ScreenResolutionHandler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ScreenResolutionHandler>& type);

    /// The last one created.
    static engine::Ref<ScreenResolutionHandler> Instance() { return *instance; }

    void setCanvasScalers();

private:
    void OnCreate() override;

    static inline engine::RunLong<engine::Ref<ScreenResolutionHandler>> instance;

    float referenceAspectRatio = 0.66f; ///< Without effect.
};

/// Marks an object that the scene's controls switch on and off. It does nothing itself.
class BasicEnableDisable final : public engine::Component {};

} // namespace Gravelhorn::Scripts
