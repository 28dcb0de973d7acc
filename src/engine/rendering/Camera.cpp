/*
 * Converts between world, viewport and screen space for a camera, and keeps enabled cameras in the
 * render scene's list, which `Main` searches. The conversions build on `HalfSpread`, the size of
 * the view at distance 1, so that rays, points and the projection matrix agree. Camera space has z
 * pointing forward.
 */
#include "engine/rendering/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/rendering/RenderScene.h"
#include "engine/rendering/RenderTexture.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("backdrop", &Camera::backdrop)
        .Field("background", &Camera::background)
        .Field("layers", &Camera::layers)
        .Field("depth", &Camera::depth)
        .Field("target", &Camera::target)
        .Method("SetFieldOfView", &Camera::SetFieldOfView);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : RenderScene::Current().cameras) {
        if (camera->GetObject().HasTag(MainTag)) {
            return camera;
        }
    }
    return nullptr;
}

Vec2 Camera::SizeInPixels() const {
    return target ? target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = SizeInPixels();
    return size.x / size.y;
}

// At 60 degrees and an aspect of 2 this is about (1.15, 0.58). The clamp keeps the tangent finite
// and above zero, as `WorldToViewport` divides by it.
Vec2 Camera::HalfSpread() const {
    const float height = std::tan(Clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * DegToRad);
    return {height * Aspect(), height};
}

// Inverts the pose directly: the inverse rotation, and the negated position turned by it. An
// unrotated camera at (0, 0, -10) sees the world's origin at z = 10.
Mat4 Camera::ViewMatrix() const {
    const Quat back = Inverse(GetTransform().Rotation());
    return ComposeMatrix(back * -GetTransform().Position(), back, Vec3(1.0f));
}

Mat4 Camera::ProjectionMatrix() const {
    constexpr float LeastDistance = 0.001f;
    const float near = std::max(nearClip, LeastDistance);
    const Vec2 half = HalfSpread() * near;
    // A near distance of 0 or a far one not beyond it would divide by zero. With near 0.1 and far
    // 0.05, far becomes 0.2.
    Mat4 projection = glm::frustumRH_NO(-half.x, half.x, -half.y, half.y, near, std::max(farClip, near * 2.0f));
    projection[2] = -projection[2]; // The camera looks along +z.
    return projection;
}

Ray Camera::ViewportRay(Vec2 viewportPoint) const {
    // The step is one unit deep, not one unit long, so scaling it by `nearClip` reaches the near
    // plane at the view's edges too.
    const Vec3 step = GetTransform().TransformDirection(Vec3((viewportPoint * 2.0f - 1.0f) * HalfSpread(), 1.0f));
    return {GetTransform().Position() + step * nearClip, Normalized(step)};
}

// Behind the camera z is negative and x and y come out mirrored, so check z first. A point level
// with the camera gets the centre, avoiding a division by zero.
Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    const Vec2 slope = std::abs(local.z) > VectorEpsilon ? Vec2(local) / local.z : Vec2();
    return {slope / HalfSpread() * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 local = Vec3((Vec2(point) * 2.0f - 1.0f) * HalfSpread(), 1.0f) * point.z;
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

void Camera::OnEnable() {
    RenderScene::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Current().cameras, this);
}

} // namespace engine
