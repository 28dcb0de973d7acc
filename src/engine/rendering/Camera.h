#pragma once

#include "engine/Engine.h"

namespace engine {

class RenderTexture;

/// What a camera draws on.
enum class Backdrop {
    Sky,   ///< A gradient from `background` overhead to a paler horizon, in the fog's colour while there is fog.
    Color, ///< Plain `background`.
    Keep   ///< What earlier cameras drew. Everything that this one sees comes out in front: a weapon in the hand.
};
inline EnumNames NamesOf(Backdrop) {
    return "Sky Color Keep";
}

/// Draws what lies along its forward axis. Rays and projections work without a window too.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are the same in pixels. The z of either
/// is the distance in front of the camera.
class Camera final : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera on an object tagged "MainCamera". Cheap enough to ask every frame.
    static Ref<Camera> Main();

    float fieldOfView = 60.0f; ///< Vertical, in degrees; used within 1..179.
    float nearClip = 0.1f;     ///< Metres.
    float farClip = 300.0f;
    Backdrop backdrop = Backdrop::Sky;
    Color background{0.33f, 0.62f, 0.95f};
    LayerMask layers = LayerMask::Everything(); ///< What it sees.
    float depth = 0.0f;                         ///< Cameras draw in rising order of this.
    Ref<RenderTexture> target;                  ///< Drawn into in place of the screen.

    /// For clips and bound events.
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    /// Of the target, or else of the screen.
    Vec2 SizeInPixels() const;
    float Aspect() const;
    /// From the world into the camera's space. Scale is ignored.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Starts on the near plane.
    Ray ViewportRay(Vec2 viewportPoint) const;
    Ray ScreenRay(Vec2 screenPoint) const { return ViewportRay(screenPoint / SizeInPixels()); }
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(SizeInPixels(), 1.0f); }
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(SizeInPixels(), 1.0f)); }
    /// Half the width and height of the view, one metre ahead.
    Vec2 HalfSpread() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
