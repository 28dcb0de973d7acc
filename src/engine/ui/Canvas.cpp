/*
 * Fits overlay canvases to the screen and converts points between screen and canvas. An overlay's
 * world units are screen pixels, because `FitScreen` centers it on the screen and scales it by
 * `ScaleFactor`, so its points convert without a camera. World canvases go through a camera
 * instead. Nested canvases defer to the outermost one for both conversions.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/UiTree.h"

#include <glm/common.hpp>

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<UiElement>()
        .Field("space", &Canvas::space)
        .Field("order", &Canvas::order)
        .Field("scaling", &Canvas::scaling)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("match", &Canvas::match)
        .Field("camera", &Canvas::camera)
        .Field("alwaysInFront", &Canvas::alwaysInFront);
}

float Canvas::ScaleFactor() const {
    // Reference sides below 1 count as 1, which avoids dividing by zero.
    const Vec2 ratio = Screen::Size() / glm::max(referenceSize, 1.0f);
    switch (scaling) {
    case Scaling::Fit: return std::min(ratio.x, ratio.y);
    // A weighted geometric mean: ratios of 1 and 1.25 give about 1.118 at a match of 0.5, where
    // `Fit` gives 1.
    case Scaling::Match: return std::pow(ratio.x, 1.0f - Clamp01(match)) * std::pow(ratio.y, Clamp01(match));
    case Scaling::Pixels: break;
    }
    return 1.0f;
}

void Canvas::SetCamera(Ref<Camera> value) {
    camera = value;
}

const Canvas& Canvas::Outermost() const {
    // Starts at the parent so that the search does not find this canvas itself.
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Outermost() : *this;
}

std::optional<Vec2> Canvas::WorldToScreen(Vec3 point) const {
    const Canvas& root = Outermost();
    if (root.space == Space::Overlay) {
        return Vec2(point);
    }
    const Ref<Camera> eye = root.camera ? root.camera : Camera::Main();
    // Without a camera the zero vector fails the depth test below, so the result is none.
    const Vec3 seen = eye ? eye->WorldToScreen(point) : Vec3();
    return seen.z > 0.0f ? std::optional(Vec2(seen)) : std::nullopt;
}

std::optional<Vec3> Canvas::ScreenToWorld(Vec2 point) const {
    const Canvas& root = Outermost();
    if (root.space == Space::Overlay) {
        return Vec3(point, 0.0f);
    }
    const Ref<Camera> eye = root.camera ? root.camera : Camera::Main();
    if (!eye) {
        return std::nullopt;
    }
    const Ray ray = eye->ScreenRay(point);
    const Vec3 normal = root.GetTransform().Forward();
    // Where the ray meets the canvas plane. A ray parallel to the plane divides by zero, which
    // `isfinite` rejects; a negative distance lies behind the ray's origin.
    const float distance = Dot(root.GetTransform().Position() - ray.origin, normal) / Dot(ray.direction, normal);
    return distance >= 0.0f && std::isfinite(distance) ? std::optional(ray.At(distance)) : std::nullopt;
}

void Canvas::OnEnable() {
    Service<UiTree>().Add(*this);
    Service<UiRouter>();
    Service<UiPainter>();
    FitScreen();
}

void Canvas::OnDisable() {
    Service<UiTree>().Remove(*this);
}

void Canvas::Affect(UiState& state) const {
    state.order = order;
    // Drops the clip gathered so far, so a nested canvas is not cut off by the areas around it.
    state.clip.reset();
}

void Canvas::FitScreen() {
    UiRect& rect = GetRect();
    rect.fillsScreen = space == Space::Overlay && &Outermost() == this;
    if (!rect.fillsScreen) {
        return;
    }
    const float factor = ScaleFactor();
    rect.anchor = Anchors::At(Align::Center);
    rect.pivot.reset();
    // In units, not pixels: a 2160 x 3840 screen at a factor of 2 gives 1080 x 1920, which the
    // scale below brings back to full size.
    rect.size = Screen::Size() / factor;

    // An overlay may be the child of something that moves; writing an unchanged pose would disturb its whole branch.
    Transform& transform = GetTransform();
    const Vec3 parentScale = transform.Parent() ? transform.Parent()->WorldScale() : Vec3(1.0f);
    // Divides out the parent's scale: under a parent scaled by 2, a factor of 1 needs a local 0.5.
    // The lower bound keeps a flattened parent from causing a division by zero.
    const Vec3 scale = factor / glm::max(parentScale, VectorEpsilon);
    const Vec3 center(Screen::Size() * 0.5f, 0.0f);
    if (transform.LocalScale() != scale || transform.Position() != center || transform.Right() != Axis::Right) {
        transform.SetLocalScale(scale);
        transform.SetPose(center, Quat());
    }
}

} // namespace engine
