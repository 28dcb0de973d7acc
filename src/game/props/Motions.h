#pragma once

#include "engine/Engine.h"

// Small movements for props and panels.

namespace Gravelhorn::Scripts {

/// Keeps its object upright and turns it about the world's vertical, at a rate that follows a curve.
class Rotator final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Rotator>& type);

private:
    void OnUpdate() override;

    engine::Curve curve;
    float speed = 0.0f; ///< Degrees per frame where the curve is 1.
    float time = 0.0f;  ///< Seconds along the curve.
};

/// Spins its object about its own z axis. It goes by frames, so it keeps turning while time stands still.
class Rotator_ final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Rotator_>& type);

private:
    void OnStart() override { trans = GetTransform(); }
    void OnUpdate() override;

    engine::Ref<engine::Transform> trans; ///< Its own, from its first frame on.
    float speed = 0.0f;                   ///< Degrees per frame.
};

/// Makes its object spring up from nothing each time that it is enabled.
class LeanPopIn final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LeanPopIn>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    float animationTime = 0.5f;
    float delay = 0.0f;
    std::optional<engine::Vec3> _defaultScale; ///< As it was when first enabled.
};

} // namespace Gravelhorn::Scripts
