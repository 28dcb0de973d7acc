/*
 * Works out places for an agent and hands them on through a named variable. The point beside a
 * target is found once on entry and stored by the update; cover and random points are worked out
 * anew in each tick. The cover search runs in stages: obstacles near the agent yield points around
 * their foot, distance and the threat's line of sight filter them, and the one farthest from the
 * threat is stored.
 */
#include "ai/tasks/PositionNodes.h"

#include "core/attributes/ConditionAttributes.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/utilities/Math.h"
#include "engine/physics/Physics.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

/// Passes through every other collider.
Hit CastAgainst(const Collider& collider, const Ray& ray) {
    // A plain ray would end at the first collider it met, so an obstacle standing behind another
    // would get no points. If the wanted collider is not among the hits, the result is an empty
    // hit, which tests as false.
    const std::vector<Hit> hits = Physics::CastRayAll(ray, Infinity, LayerMask::Everything());
    const auto found = std::ranges::find_if(hits, [&](const Hit& hit) { return hit.collider == &collider; });
    return found != hits.end() ? *found : Hit();
}

} // namespace

void BypassPositionNode::Describe(TypeBuilder<BypassPositionNode>& type) {
    using Node = BypassPositionNode;
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Bypass Position", "Actions/Position/Bypass Position"));
    type.Field("targetVariable", &Node::targetVariable).With(NamesVariableOf<Ref<Transform>>());
    type.Field("direction", &Node::direction).Field("wallLayer", &Node::wallLayer);
    DescribeTwins(type, "radius", &Node::radius, &Node::radiusVariable, MinValueAttribute(0.01f));
    type.Field("storageVariable", &Node::storageVariable).With(NamesVariableOf<Vec3>());
}

void BypassPositionNode::OnEntry() {
    if (!Fetch(targetVariable, target) || !target) {
        return;
    }
    // Indexed by the value of Direction, so the order here must match the enumeration: Behind is 1
    // and picks Back.
    constexpr std::array Sides{Axis::Forward, Axis::Back, Axis::Left, Axis::Right};
    const Ray ray{target->Position(), target->TransformDirection(Sides[static_cast<int>(direction)])};
    const Hit wall = Physics::CastRay(ray, radius, wallLayer);
    // With a radius of 4 and a wall 2.5 metres away the point lies at 2.5, and with no wall at 4.
    // It then stays put until the next entry, even if the target moves.
    position = wall ? wall.point : ray.At(radius);
}

void CoverPositionNode::Describe(TypeBuilder<CoverPositionNode>& type) {
    using Node = CoverPositionNode;
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Cover Position", "Actions/Position/Cover Position"));
    type.Field("hideFromVariable", &Node::hideFromVariable).With(NamesVariableOf<Ref<Transform>>());
    DescribeTwins(type, "pointDensity", &Node::pointDensity, &Node::pointDensityVariable);
    DescribeTwins(type, "minMaxDistance", &Node::minMaxDistance, &Node::minMaxDistanceVariable);
    DescribeTwins(type, "shelterOffset", &Node::shelterOffset, &Node::shelterOffsetVariable);
    type.Field("coverSurfaceLayer", &Node::coverSurfaceLayer);
    type.Field("storageVariable", &Node::storageVariable).With(NamesVariableOf<Vec3>());
}

State CoverPositionNode::OnUpdate() {
    if (!Fetch(hideFromVariable, hideFrom) || !hideFrom) {
        return State::Failure;
    }
    Fetch(pointDensityVariable, pointDensity);
    Fetch(minMaxDistanceVariable, minMaxDistance);
    Fetch(shelterOffsetVariable, shelterOffset);

    hidePoints.clear();
    for (const auto& obstacle : Physics::OverlapSphere(Body().Position(), minMaxDistance.y, coverSurfaceLayer)) {
        AddPointsAround(*obstacle);
    }
    availablePoints.clear();
    std::ranges::copy_if(hidePoints, std::back_inserter(availablePoints),
                         [&](Vec3 point) { return IsAvailable(point); });

    const auto farthest = std::ranges::max_element(
        availablePoints, {}, [threat = hideFrom->Position()](Vec3 point) { return SqrLength(point - threat); });
    // With no spot left the iterator is the end and must not be read; the left side of the test
    // sees to that.
    return SucceedIf(farthest != availablePoints.end() && Store(storageVariable, *farthest));
}

// Rays go inwards from a ring just outside the foot of the obstacle's box, so that the points hug its real shape.
void CoverPositionNode::AddPointsAround(const Collider& obstacle) {
    constexpr float Margin = 0.1f;
    const Bounds bounds = obstacle.GetBounds();
    // The ring lies 0.1 outside the box, so that rays start outside the obstacle and meet its
    // surface from without.
    const Vec3 low = bounds.min - Margin;
    const Vec3 high = bounds.max + Margin;
    const float y = bounds.min.y + Margin;
    // Corner, next corner and inward direction go together by index: side 0 runs along the low x
    // edge and looks right, towards higher x. Reordering one array without the other would send
    // rays away from the obstacle.
    const std::array<Vec3, 4> corners{{{low.x, y, low.z}, {low.x, y, high.z}, {high.x, y, high.z}, {high.x, y, low.z}}};
    constexpr std::array Inwards{Axis::Right, Axis::Back, Axis::Left, Axis::Forward};

    for (int step = 0; step < pointDensity; ++step) {
        // A density of 4 gives shares of 0, 0.25, 0.5 and 0.75; a share of 1 is left out because
        // it is the first origin of the next side. A density of 0 skips the loop, and with it the
        // division.
        const float share = static_cast<float>(step) / static_cast<float>(pointDensity);
        for (std::size_t side = 0; side < corners.size(); ++side) {
            const Vec3 origin = Lerp(corners[side], corners[(side + 1) % corners.size()], share);
            if (const Hit hit = CastAgainst(obstacle, {origin, Inwards[side]})) {
                // The normal points out of the surface, so the spot stands clear of the obstacle
                // by the offset.
                hidePoints.push_back(hit.point + hit.normal * shelterOffset);
            }
        }
    }
}

bool CoverPositionNode::IsAvailable(Vec3 point) const {
    const float squared = SqrLength(point - Body().Position());
    // Squares are compared to save a root: limits of 5 and 10 become 25 and 100, and a spot 7
    // metres away, at 49, passes.
    const Vec2 limits = minMaxDistance * minMaxDistance;
    // A hit is what is wanted here: it means that a cover surface lies between the threat and the
    // spot.
    return squared > limits.x && squared < limits.y &&
           Physics::CastLine(hideFrom->Position(), point, coverSurfaceLayer);
}

void RandomPositionNode::Describe(TypeBuilder<RandomPositionNode>& type) {
    using Node = RandomPositionNode;
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Random Position", "Actions/Position/Random Position"));
    type.Field("positionType", &Node::positionType);
    DescribeTwins(type, "relativePosition", &Node::relativePosition, &Node::relativePositionVariable,
                  VisibleIfAttribute("positionType", "Relative"));
    DescribeTwins(type, "radius", &Node::radius, &Node::radiusVariable);
    type.Field("storageVariable", &Node::storageVariable).With(NamesVariableOf<Vec3>());
}

State RandomPositionNode::OnUpdate() {
    Fetch(radiusVariable, radius);
    Fetch(relativePositionVariable, relativePosition);
    // The fetched position counts for Relative alone. The point drawn around this centre is stored
    // without a test for walls or ground.
    const Vec3 center = positionType == Position::Relative ? relativePosition : Body().Position();
    return SucceedIf(Store(storageVariable, Math::RandomPositionInCircle(center, radius)));
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
