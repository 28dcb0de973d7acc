/*
 * Holds the helpers that work on the live scene: its objects, navigation, camera and physics. The
 * near plane's corners from one function are what the ray test takes as its targets.
 */
#include "core/utilities/Math.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules::Math {

void SetActiveChildren(SceneObject& object, bool value) {
    for (const Ref<Transform>& child : object.GetTransform().Children()) {
        child->GetObject().SetActive(value);
    }
}

Vec3 GetRandomDestination(Vec3 center, float maxDistance) {
    // The distance serves twice, for the random offset and for the search around that point, so
    // the result can lie farther from the centre than that.
    return Navigation::NearestPoint(center + Random().InsideUnitSphere() * maxDistance, maxDistance).value_or(center);
}

ClipPlanePoints NearClipPlanePoints(const Camera& camera, Vec3 pos, float clipPlaneMargin) {
    const Transform& view = camera.GetTransform();
    // The margin widens the rectangle but doesn't move it: a half spread of 1, a near distance of
    // 0.3 and a margin of 0.1 give 0.33.
    const Vec2 halfSize = camera.HalfSpread() * camera.nearClip * (1.0f + clipPlaneMargin);
    const Vec3 middle = pos + view.Forward() * camera.nearClip;
    const Vec3 right = view.Right() * halfSize.x;
    const Vec3 up = view.Up() * halfSize.y;
    return {.UpperLeft = middle - right + up,
            .UpperRight = middle + right + up,
            .LowerLeft = middle - right - up,
            .LowerRight = middle + right - up};
}

bool CullingRayCast(Vec3 from, const ClipPlanePoints& to, Hit& hitInfo, float distance, LayerMask cullingLayer) {
    for (const Vec3& corner : {to.LowerLeft, to.LowerRight, to.UpperLeft, to.UpperRight}) {
        // Overwritten for each corner, so after a false result it holds the last miss.
        hitInfo = Physics::CastRay({from, corner - from}, distance, cullingLayer, Triggers::Ignore);
        if (hitInfo) {
            return true;
        }
    }
    return false;
}

} // namespace TarnwickFPSRuntime::CoreModules::Math
