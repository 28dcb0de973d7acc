/*
 * Finds cover for a character against a threat, and frees cover that is no longer used. The three
 * searches differ only in the weight they give to distance, and share one loop in `Cheapest`,
 * which skips occupied points and those that do not face the threat.
 */
#include "ai/places/CoverMap.h"

#include "core/attributes/ValidatorAttributes.h"
#include "core/attributes/ViewAttributes.h"
#include "core/utilities/Math.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::AIModules::CoverSystem {

namespace {

constexpr float RoundingDegrees = 1e-4f; ///< Keeps a threat that stands exactly on the cone's edge inside it.

} // namespace

void CoverPoint::Describe(TypeBuilder<CoverPoint>& type) {
    type.Field("point", &CoverPoint::point)
        .With(NotNullAttribute())
        .Field("angle", &CoverPoint::angle)
        .With(SliderAttribute(0.0f, 360.0f))
        .Field("isOccupied", &CoverPoint::isOccupied);
}

bool CoverPoint::IsCover(const Transform& relative) const {
    // Half the width lies on either side of the facing: 90 degrees admits a threat up to 45
    // degrees off, and 360 admits every direction. Height counts here, unlike in the distances.
    return point && Angle(point->Forward(), relative.Position() - point->Position()) <= angle / 2.0f + RoundingDegrees;
}

void CoverMap::Describe(TypeBuilder<CoverMap>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/AI Modules/FSM/Cover/Cover Map"))
        .Field("coverPoints", &CoverMap::coverPoints);
}

bool CoverMap::TryGetFirstAvailablePoint(const Transform& target, const Transform& relative, Ref<CoverPoint>& point) {
    // A weight of zero makes all costs equal, so the first eligible point in the list is kept.
    point = Cheapest(target, relative, 0.0f);
    return point != nullptr;
}

bool CoverMap::TryGetNearestPoint(const Transform& target, const Transform& relative, Ref<CoverPoint>& point) {
    point = Cheapest(target, relative, 1.0f);
    return point != nullptr;
}

bool CoverMap::TryGetDistantPoint(const Transform& target, const Transform& relative, Ref<CoverPoint>& point) {
    // The negative weight turns the order round: distances of 3 and 8 cost -3 and -8, so the
    // farther point wins.
    point = Cheapest(target, relative, -1.0f);
    return point != nullptr;
}

bool CoverMap::ReleasePoint(Ref<Transform> point) {
    for (CoverPoint& cover : coverPoints) {
        // Free entries are passed over, because several cover points may share one transform.
        if (cover.IsOccupied() && cover.GetPoint() == point) {
            cover.IsOccupied(false);
            return true;
        }
    }
    return false;
}

Ref<CoverPoint> CoverMap::Cheapest(const Transform& target, const Transform& relative, float weight) {
    Ref<CoverPoint> best;
    float least = Infinity;
    for (CoverPoint& cover : coverPoints) {
        // `IsCover` is false for an entry without a transform, which is what allows `GetPoint()`
        // to be dereferenced below.
        if (cover.IsOccupied() || !cover.IsCover(relative)) {
            continue;
        }
        const float cost = weight * CoreModules::Math::Distance2D(target.Position(), cover.GetPoint()->Position());
        if (cost < least) {
            least = cost;
            best = cover;
        }
    }
    return best;
}

} // namespace TarnwickFPSRuntime::AIModules::CoverSystem
