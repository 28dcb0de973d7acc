#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::AIModules::CoverSystem {

/// A place where a character is shielded from threats in front of it.
class CoverPoint final : public engine::Object {
public:
    static void Describe(engine::TypeBuilder<CoverPoint>& type);

    /// Whether `relative` stands inside the cone that the point faces, its edge included. False without a point.
    bool IsCover(const engine::Transform& relative) const;

    engine::Ref<engine::Transform> GetPoint() const { return point; }
    void SetPoint(engine::Ref<engine::Transform> value) { point = value; }
    float GetForwardTolerance() const { return angle; }
    void SetForwardTolerance(float value) { angle = value; }
    bool IsOccupied() const { return isOccupied; }
    void IsOccupied(bool value) { isOccupied = value; }

private:
    engine::Ref<engine::Transform> point; ///< Where to stand, and the way that the cover faces.
    float angle = 90.0f;                  ///< Degrees: the full width of the cone.
    bool isOccupied = false;
};

/// A level's cover points, shared by all who use the map.
///
/// Each search looks, on behalf of the character `target`, for a free point that covers against the threat `relative`.
/// It empties `point` if there is none, and leaves marking the point as occupied to the caller. Distances are
/// horizontal, and of equals the earlier point wins.
class CoverMap final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CoverMap>& type);

    bool TryGetFirstAvailablePoint(const engine::Transform& target, const engine::Transform& relative,
                                   engine::Ref<CoverPoint>& point);
    bool TryGetNearestPoint(const engine::Transform& target, const engine::Transform& relative,
                            engine::Ref<CoverPoint>& point);
    bool TryGetDistantPoint(const engine::Transform& target, const engine::Transform& relative,
                            engine::Ref<CoverPoint>& point);
    /// Frees the first occupied cover point at that transform; false if there is none.
    bool ReleasePoint(engine::Ref<engine::Transform> point);

private:
    /// The eligible point for which `weight` times its distance is least.
    engine::Ref<CoverPoint> Cheapest(const engine::Transform& target, const engine::Transform& relative, float weight);

    std::vector<CoverPoint> coverPoints;
};

} // namespace TarnwickFPSRuntime::AIModules::CoverSystem
