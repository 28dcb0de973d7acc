#pragma once

#include "engine/Engine.h"

namespace engine {
class Camera;
class Image;
} // namespace engine

namespace Gravelhorn::Scripts {

/// The health bar over a zombie: an element of an overlay canvas that follows a point in the world.
class FloatingHealth final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FloatingHealth>& type);

    void SetPlacementTransform(engine::Ref<engine::Transform> value) { placementPosition = value; }
    void UpdateStats(float currentAmount, float totalAmount);

private:
    void OnStart() override;
    void OnUpdate() override;

    float movementSpeed = 5.0f; ///< The share of the way to its place that it covers, per second.
    engine::Ref<engine::Transform> placementPosition;
    engine::Ref<engine::Image> fillerImage;

    engine::Ref<engine::Camera> _mainCamera;
};

} // namespace Gravelhorn::Scripts
