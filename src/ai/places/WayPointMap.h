#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::AIModules {

/// The stations of a patrol, in order. A bad index throws `std::out_of_range`.
class WayPointMap final : public engine::Component {
public:
    using Points = std::vector<engine::Ref<engine::Transform>>;

    static void Describe(engine::TypeBuilder<WayPointMap>& type);

    void Add(engine::Ref<engine::Transform> wayPoint) { wayPoints.push_back(wayPoint); }
    /// Takes out its first entry; false if it had none.
    bool Remove(engine::Ref<engine::Transform> wayPoint);
    void Remove(int index);

    /// In the world.
    engine::Vec3 GetPointPosition(int index) const { return GetPoint(index)->Position(); }
    engine::Ref<engine::Transform> GetPoint(int index) const { return wayPoints.at(index); }
    void SetPoint(int index, engine::Ref<engine::Transform> value) { wayPoints.at(index) = value; }
    const Points& GetPoints() const { return wayPoints; }
    void SetPoints(Points value) { wayPoints = std::move(value); }
    int GetPointCount() const { return static_cast<int>(wayPoints.size()); }

private:
    Points wayPoints;
};

} // namespace TarnwickFPSRuntime::AIModules
