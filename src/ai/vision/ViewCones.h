#pragma once

#include "ai/vision/FieldOfView.h"
#include "ai/vision/NearbyColliders.h"
#include "core/routines/CoroutineObject.h"

namespace TarnwickFPSRuntime::AIModules::Vision {

/// Looks, on being enabled and then at a steady rate, for targets inside a cone that no obstacle hides. A subclass
/// supplies the candidates.
class ViewCone : public FieldOfView {
public:
    static void Describe(engine::TypeBuilder<ViewCone>& type);

    std::vector<engine::Ref<engine::Transform>> VisibleTargets;

    std::span<const engine::Ref<engine::Transform>> GetVisibleTargets() const override { return VisibleTargets; }
    /// The eye, in the world.
    engine::Vec3 GetOriginPosition() const;

    float GetViewAngle() const { return viewAngle; }
    void SetViewAngle(float value) { viewAngle = value; }
    float GetViewRadius() const { return viewRadius; }
    void SetViewRadius(float value) { viewRadius = value; }
    engine::LayerMask GetObstacleLayer() const { return obstacleLayer; }
    void SetObstacleLayer(engine::LayerMask value) { obstacleLayer = value; }
    float GetHeightOffset() const { return heightOffset; }
    void SetHeightOffset(float value) { heightOffset = value; }
    float GetSearchRate() const { return searchRate; }
    /// Holds from the next time that it is enabled.
    void SetSearchRate(float value) { searchRate = value; }

protected:
    ViewCone(float viewAngle, engine::LayerMask obstacleLayer) : viewAngle(viewAngle), obstacleLayer(obstacleLayer) {}

    /// The cone's width, which the editor keeps from `narrowest` to a full turn, and then its reach.
    template <class T>
    static void DescribeCone(engine::TypeBuilder<T>& type, float narrowest);

    /// One pass: calls `Consider` for each candidate.
    virtual void Look() = 0;
    /// Whether a first pass that finds nothing counts as losing sight.
    virtual bool StartsWithTargets() const = 0;
    /// Lists and announces `target` if `point` can be seen.
    void Consider(engine::Transform& target, engine::Vec3 point);

private:
    void OnEnable() override { searchCoroutine.Start(&ViewCone::Search); }
    void OnDisable() override { searchCoroutine.Stop(); }
    engine::Routine Search();

    float viewAngle;                 ///< Degrees: the full width of the cone, without its edge.
    float viewRadius = 10.0f;        ///< Metres.
    engine::LayerMask obstacleLayer; ///< What blocks the view. A target on one of these layers may hide itself.
    float heightOffset = 0.0f;       ///< Metres from the object up to the eye.
    float searchRate = 0.25f;        ///< Seconds between passes.

    CoreModules::CoroutineObject<> searchCoroutine{this};
};

/// Watches a fixed list of targets, by their positions and at any distance: it has no use for `viewRadius`. The cone is
/// 120 degrees wide by default, and only the default layer hides.
class FixedFieldOfView final : public ViewCone {
public:
    enum class TargetInitialization { Manual, ByTag };
    friend engine::EnumNames NamesOf(TargetInitialization) { return "Manual ByTag"; }

    static void Describe(engine::TypeBuilder<FixedFieldOfView>& type);

    FixedFieldOfView() : ViewCone(120.0f, engine::LayerMask().With(engine::Layers::Default)) {}

    TargetInitialization GetTargetInitialization() const { return targetInitialization; }
    void SetTargetInitialization(TargetInitialization value) { targetInitialization = value; }
    const std::string& GetSearchTargetFormat() const { return targetTag; }
    void SetSearchTargetFormat(std::string value) { targetTag = std::move(value); }

private:
    void OnCreate() override;
    void Look() override;
    bool StartsWithTargets() const override { return true; }

    TargetInitialization targetInitialization = TargetInitialization::Manual;
    std::vector<engine::Ref<engine::Transform>> targets;
    std::string targetTag; ///< For `ByTag`: whoever carries it at creation replaces `targets`.
};

/// Watches every collider within `viewRadius`, by the middle of its bounds; an object is listed once for each. The cone
/// is 140 degrees wide by default, and every layer hides.
class ProceduralFieldOfView final : public ViewCone {
public:
    static void Describe(engine::TypeBuilder<ProceduralFieldOfView>& type);

    ProceduralFieldOfView() : ViewCone(140.0f, engine::LayerMask::Everything()) {}

    engine::LayerMask GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(engine::LayerMask value) { cullingLayer = value; }

private:
    void Look() override;
    bool StartsWithTargets() const override { return false; }

    engine::LayerMask cullingLayer = engine::LayerMask().With(engine::Layers::Default); ///< Where targets are.

    NearbyColliders nearby;
};

} // namespace TarnwickFPSRuntime::AIModules::Vision
