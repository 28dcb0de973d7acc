/*
 * Gathers what shaders need to know of a view, and tests boxes against the volume that a camera
 * sees. The constructor of `ViewConstants` sets the camera's values first, because `SetLamps`
 * measures from `eye` and `forward`; sun, ambient light, fog and lamps follow from the current
 * scene and lighting. `FindSun` also serves the shadow map, so that light and shadows come from
 * the same sun.
 */
#include "engine/rendering/gl/View.h"

#include "engine/rendering/Light.h"
#include "engine/rendering/Lighting.h"
#include "engine/rendering/RenderScene.h"

#include <algorithm>

namespace engine::gl {
namespace {

/// With the default ambient light, a face in full sun then comes out a little brighter than its own colour.
constexpr float SunPower = 1.0f;
constexpr float LampPower = 1.5f;

// Squaring roughly undoes the display's gamma, so that light adds up linearly: a shown 0.5 becomes
// 0.25.
Vec3 ToLight(Color color) {
    const Vec3 shown(color.ToVec4());
    return shown * shown;
}

bool IsOutside(Vec4 plane, const Bounds& bounds) {
    const Vec3 normal(plane);
    // Tests the corner that lies farthest along the normal. If even that is behind the plane, the
    // whole box is.
    return Dot(normal, bounds.Center()) + Dot(glm::abs(normal), bounds.Extents()) + plane.w < 0.0f;
}

ViewConstants::Lamp ToLamp(const Light& light) {
    float sharpness = 0.0f;
    float offset = 1.0f;
    if (light.kind == LightKind::Spot) {
        constexpr float FullyLitShare = 0.55f;
        const float halfAngle = Clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f * DegToRad;
        // The cosine of the angle off the axis, times `sharpness` plus `offset`, is 0 at the
        // cone's edge and 1 at the fully lit share. A spot of 90 degrees gets about 5.0 and -3.5,
        // reaching 1 at 24.75 degrees. Clamping the angle keeps the divisor above zero.
        sharpness = 1.0f / (std::cos(halfAngle * FullyLitShare) - std::cos(halfAngle));
        offset = -std::cos(halfAngle) * sharpness;
    }
    return {Vec4(light.GetTransform().Position(), 1.0f / (light.range * light.range)),
            Vec4(ToLight(light.color) * light.intensity * LampPower, offset),
            Vec4(light.GetTransform().Forward() * sharpness, 0.0f)};
}

} // namespace

Frustum::Frustum(const Camera& camera, float near, float far) {
    const Vec3 eye = camera.GetTransform().Position();
    const Quat rotation = camera.GetTransform().Rotation();
    const Vec2 spread = camera.HalfSpread();
    const auto plane = [&](Vec3 localNormal, float offset) {
        const Vec3 normal = rotation * localNormal;
        return Vec4(normal, offset - Dot(normal, eye));
    };
    // The side normals are not of unit length, which is enough because the tests use only the sign
    // of the result.
    planes = {plane({1, 0, spread.x}, 0.0f), plane({-1, 0, spread.x}, 0.0f), plane(Axis::Forward, -near),
              plane(Axis::Back, far),        plane({0, 1, spread.y}, 0.0f),  plane({0, -1, spread.y}, 0.0f)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Bit 0 chooses right, bit 1 top and bit 2 the far end. `StableSize` in the shadow map
        // relies on this numbering.
        const Vec2 side((i & 1) != 0 ? 1 : -1, (i & 2) != 0 ? 1 : -1);
        corners[i] = eye + rotation * Vec3(side * spread, 1.0f) * ((i & 4) != 0 ? far : near);
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::none_of(planes, [&](Vec4 plane) { return IsOutside(plane, bounds); });
}

bool Frustum::MayBeShadedBy(const Bounds& bounds, Vec3 direction) const {
    // A plane rules the box out only if the shadow, moving along `direction`, gets no closer to
    // its inner side.
    return std::ranges::none_of(
        planes, [&](Vec4 plane) { return Dot(Vec3(plane), direction) <= 0.0f && IsOutside(plane, bounds); });
}

const Light* FindSun() {
    const Light* sun = nullptr;
    for (const Light* light : RenderScene::Current().lights) {
        // A light without positive intensity is never chosen, and of equals the first in the list
        // wins.
        if (light->kind == LightKind::Sun && light->intensity > (sun != nullptr ? sun->intensity : 0.0f)) {
            sun = light;
        }
    }
    return sun;
}

ViewConstants::ViewConstants(const Camera& camera, Color sky)
    : viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      eye(camera.GetTransform().Position(), 1.0f),
      forward(camera.GetTransform().Forward(), 0.0f) {
    if (const Light* sun = FindSun()) {
        toSun = Vec4(-sun->GetTransform().Forward(), 0.0f);
        sunLight = Vec4(ToLight(sun->color) * sun->intensity * SunPower, 0.0f);
        // Rotation only, as in `ShadowMap::PrepareCascade`, whose scales and offsets apply to
        // positions in this space.
        toSunSpace = glm::mat4_cast(Inverse(sun->GetTransform().Rotation()));
    }
    SetAmbient(sky);
    SetFog();
    SetLamps();
}

void ViewConstants::SetAmbient(Color sky) {
    const Lighting& lighting = Lighting::Current();
    Vec3 above = ToLight(lighting.ambientColor);
    if (lighting.ambientMode == AmbientMode::Sky) {
        // The full colour of a sky would stain everything in the shade.
        const float gray = 0.3f * sky.r + 0.59f * sky.g + 0.11f * sky.b;
        // Mixed before squaring: a sky of (0.4, 0.6, 1.0) has gray 0.584 and gives about (0.53,
        // 0.59, 0.71).
        above = ToLight(Lerp(Color{gray, gray, gray}, sky, 0.3f)) * 1.3f;
    }
    const Vec3 below = lighting.ambientMode == AmbientMode::Flat ? above : above * ToLight(lighting.groundColor) * 1.4f;
    skyLight = Vec4(above, lighting.ambientMode == AmbientMode::Custom ? 0.0f : lighting.rim);
    groundLight = Vec4(below, 0.0f);
}

void ViewConstants::SetFog() {
    const Lighting& lighting = Lighting::Current();
    if (!lighting.fog) {
        return;
    }
    fogColor = lighting.fogColor.ToVec4();
    const float density = std::max(lighting.fogDensity, 0.0f);
    switch (lighting.fogMode) {
    case FogMode::Linear:
        fog.x = lighting.fogStart;
        fog.y = 1.0f / std::max(lighting.fogEnd - lighting.fogStart, VectorEpsilon);
        break;
    // The factor turns a power of e into a power of 2: a density of 0.02 is stored as about 0.029.
    case FogMode::Exponential: fog.z = density * std::numbers::log2e_v<float>; break;
    case FogMode::ExponentialSquared: fog.w = density * density * std::numbers::log2e_v<float>; break;
    }
}

void ViewConstants::SetLamps() {
    const auto distance = [&](const Lamp& lamp) { return Distance(Vec3(lamp.place), Vec3(eye)); };
    std::size_t count = 0;
    for (const Light* light : RenderScene::Current().lights) {
        if (light->kind == LightKind::Sun || light->intensity <= 0.0f || light->range <= 0.0f) {
            continue;
        }
        const Lamp lamp = ToLamp(*light);
        // Skips a lamp whose whole range lies behind the eye.
        if (Dot(Vec3(lamp.place - eye), Vec3(forward)) < -light->range) {
            continue;
        }
        if (count < lamps.size()) {
            // Once the array is full, a nearer lamp replaces the farthest, so the nearest ones
            // remain whatever the order of the lights.
            lamps[count++] = lamp;
        } else if (Lamp& farthest = *std::ranges::max_element(lamps, {}, distance);
                   distance(lamp) < distance(farthest)) {
            farthest = lamp;
        }
    }
    lampCount.x = static_cast<float>(count);
}

} // namespace engine::gl
