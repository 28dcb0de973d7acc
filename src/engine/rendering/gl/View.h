#pragma once

#include "engine/rendering/Camera.h"

#include <array>

namespace engine {
class Light;
}

namespace engine::gl {

/// The part of a camera's view between two distances.
class Frustum {
public:
    Frustum(const Camera& camera, float near, float far);

    bool Touches(const Bounds& bounds) const;
    /// Whether the box, or the shadow that it throws along `direction`, may reach into it.
    bool MayBeShadedBy(const Bounds& bounds, Vec3 direction) const;
    const std::array<Vec3, 8>& Corners() const { return corners; }

private:
    std::array<Vec4, 6> planes; ///< Normals point inwards.
    std::array<Vec3, 8> corners;
};

/// What all shaders know of the view: the prelude's block `View`, which explains the members.
struct ViewConstants {
    struct Lamp {
        Vec4 place;
        Vec4 color;
        Vec4 cone;
    };
    struct Shadows {
        Vec4 settings;
        std::array<Vec4, 2> scale;
        std::array<Vec4, 2> offset;
    };

    /// With the current lighting, under a sky of that colour, and as yet without shadows.
    ViewConstants(const Camera& camera, Color sky);

    Mat4 viewProjection;
    Mat4 toSunSpace;
    Vec4 eye;
    Vec4 forward;
    Vec4 toSun{0, 1, 0, 0};
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 fogColor;
    Vec4 fog;
    Shadows shadows;
    Vec4 lampCount;
    std::array<Lamp, 4> lamps;

private:
    void SetAmbient(Color sky);
    void SetFog();
    void SetLamps();
};

/// The brightest enabled one, or null.
const Light* FindSun();

} // namespace engine::gl
