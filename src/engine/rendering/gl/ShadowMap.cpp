/*
 * Renders the sun's depth into two square maps in one texture and hands shaders what they need to
 * look it up. `Prepare` runs first: it splits the view in two slices, fits a map to each in sun
 * space, sorts the casters by draw call and merges small meshes into a shared stream. `Draw` then
 * uploads and renders that, and needs the same queue with its drawables unmoved, because the
 * cascades hold pointers to them. `Apply` copies the constants and binds the texture. `Prepare`
 * decides `drawn` anew each time, and the other two do nothing without it.
 */
#include "engine/rendering/gl/ShadowMap.h"

#include "engine/rendering/Light.h"
#include "engine/rendering/Lighting.h"
#include "engine/rendering/Quality.h"
#include "engine/rendering/gl/Shaders.h"

#include <algorithm>

namespace engine::gl {
namespace {

constexpr std::array MapSides{512, 768, 1024, 2048};
constexpr float NearShare = 0.25f;     ///< Of the shadow distance, covered by the fine map.
constexpr float FarthestSplit = 15.0f; ///< Metres.
constexpr float MarginTexels = 4.0f;   ///< Room for the filter, so that it never reads the other map.
constexpr float SmallestCasterTexels = 3.0f;

Bounds BoundsAround(std::span<const Vec3> points, const Mat4& matrix) {
    Bounds bounds{Vec3(Infinity), Vec3(-Infinity)};
    for (const Vec3& point : points) {
        bounds.Encapsulate(Vec3(matrix * Vec4(point, 1.0f)));
    }
    return bounds;
}

/// A square that holds the slice whichever way it faces, so that texels keep their size as the camera turns.
Vec2 StableSize(const Frustum& slice) {
    // Corners 0 and 7 are opposite ends of the slice, near and far, while 4 and 7 span the far
    // face. The longer is the slice's greatest extent, and rounding up hides small differences
    // between frames.
    const std::array<Vec3, 8>& corners = slice.Corners();
    return Vec2(std::ceil(std::max(Distance(corners[0], corners[7]), Distance(corners[4], corners[7]))));
}

float ShadowDistance(const Camera& camera) {
    const Lighting& lighting = Lighting::Current();
    // Linear fog is complete at its end, whereas exponential fog never quite hides things, so only
    // the former shortens the distance.
    const bool fogHidesAll = lighting.fog && lighting.fogMode == FogMode::Linear;
    return std::min({Quality::Current().shadowDistance, camera.farClip, fogHidesAll ? lighting.fogEnd : Infinity});
}

/// The order of the calls of a map's casters: those that cull alike together, and the small meshes first.
auto CallOrder(const DrawQueue& queue) {
    // Sorting and drawing must share this key, since `DrawCascade` makes one instanced call of
    // each run of equal keys. False sorts before true, hence the negation.
    return [&queue](const Drawable* caster) {
        const Look& look = queue.LookOf(*caster);
        return std::tuple(look.doubleSided, look.mirrored, !MeshStream::Takes(*caster), caster->shape,
                          caster->geometry);
    };
}

} // namespace

ShadowMap::ShadowMap(FrameStats& stats) : stats(stats), program(ShadowVertexShader, ShadowFragmentShader) {}

void ShadowMap::Prepare(const Camera& camera, const DrawQueue& queue) {
    const Quality& quality = Quality::Current();
    const Light* sun = FindSun();
    const float distance = ShadowDistance(camera);
    drawn = sun != nullptr && sun->castShadows && quality.shadows != ShadowEdges::None && distance > 0.0f;
    if (!drawn) {
        return;
    }
    sunRotation = sun->GetTransform().Rotation();
    side = MapSides.at(static_cast<std::size_t>(quality.shadowDetail));
    // With shadows up to 40 m the fine map ends at 10 m; at 100 m the share would be 25 m, so the
    // limit of 15 m holds.
    const float split = std::min(distance * NearShare, FarthestSplit);
    constants.settings = {split, distance, Clamp01(sun->shadowStrength), 1.0f / static_cast<float>(side)};

    // Both cascades append to the same stream and instance list, so these are emptied once, before
    // either.
    stream.Clear(Sight::Along(sunRotation * Axis::Forward));
    instances.Clear();
    PrepareCascade(cascades[0], 0, Frustum(camera, 0.0f, split), camera, queue);
    PrepareCascade(cascades[1], 1, Frustum(camera, split, distance), camera, queue);
}

void ShadowMap::PrepareCascade(Cascade& cascade, int index, const Frustum& slice, const Camera& camera,
                               const DrawQueue& queue) {
    const Quality& quality = Quality::Current();
    const Mat4 toSunSpace = glm::mat4_cast(Inverse(sunRotation));
    Bounds covered = BoundsAround(slice.Corners(), toSunSpace);
    const auto texels = static_cast<float>(side);
    // The margin is kept free on both sides: at 512 texels, 504 cover the slice, so a width of
    // 50.4 m gives texels of 0.1 m.
    const Vec2 texel = (quality.shadowFit == ShadowFit::Stable ? StableSize(slice) : Vec2(covered.Size())) /
                       (texels - 2.0f * MarginTexels);
    const float texelSize = std::max(texel.x, texel.y);

    std::vector<const Drawable*>& casters = cascade.casters;
    casters.clear();
    const Vec3 sunDirection = sunRotation * Axis::Forward;
    for (const Drawable& drawable : queue.Drawables()) {
        if (!drawable.castShadows || !camera.layers.Has(drawable.layer) ||
            Length(drawable.bounds.Size()) < SmallestCasterTexels * texelSize ||
            !slice.MayBeShadedBy(drawable.bounds, sunDirection)) {
            continue;
        }
        Bounds shadow = drawable.bounds.Transformed(toSunSpace);
        // In sun space z runs away from the sun, and a shadow has no end in that direction.
        shadow.max.z = Infinity;
        if (shadow.Intersects(covered)) {
            // Extends the map towards the sun to take in casters that stand before the slice.
            // Since shadows reach to infinity, this cannot change which later casters intersect,
            // so their order does not matter.
            covered.min.z = std::min(covered.min.z, shadow.min.z);
            casters.push_back(&drawable);
        }
    }

    // Moving the map by whole texels only keeps shadows from crawling as the camera moves.
    const Vec2 corner = (glm::floor(Vec2(covered.Center()) / texel) - texels / 2.0f) * texel;
    const Vec3 origin(corner, covered.min.z - std::max(quality.shadowNearOffset, 0.0f));
    // Takes sun space to 0..1 in the map. The extra unit keeps the depth range above zero: for z
    // from -20 to 30 and a near offset of 2 it is 53.
    const Vec3 scale = 1.0f / Vec3(texel * texels, covered.max.z + 1.0f - origin.z);
    const Vec3 intoHalf(0.5f, 1.0f, 1.0f);
    constants.scale[index] = Vec4(scale * intoHalf, texelSize);
    // Each map fills half the texture's width, so map 1 lands on x from 0.5 to 1.
    constants.offset[index] = Vec4((Vec3(index, 0, 0) - origin * scale) * intoHalf, 0.0f);
    // The same box in clip space, from -1 to 1. It is not halved, since the viewport chooses the
    // map's half of the texture.
    cascade.toMap = ComposeMatrix(-2.0f * origin * scale - 1.0f, Quat(), 2.0f * scale) * toSunSpace;

    std::ranges::sort(casters, {}, CallOrder(queue));
    StreamSmallCasters(cascade, queue);
    // Taken after streaming, so that caster i of those left has its instance at `firstInstance` +
    // i.
    cascade.firstInstance = instances.Count();
    for (const Drawable* caster : casters) {
        instances.Add(caster->instance);
    }
}

void ShadowMap::StreamSmallCasters(Cascade& cascade, const DrawQueue& queue) {
    const auto culling = [&](const Drawable* caster) {
        const Look& look = queue.LookOf(*caster);
        return std::pair(look.doubleSided, look.mirrored);
    };
    std::vector<const Drawable*>& casters = cascade.casters;
    cascade.streamed.clear();
    std::size_t kept = 0;
    for (std::size_t begin = 0, end = 0; begin < casters.size(); begin = end) {
        // The list is in order of the faces drawn, then with the small meshes first.
        std::size_t smallEnd = begin;
        int smallMeshes = 0;
        for (end = begin; end < casters.size() && culling(casters[end]) == culling(casters[begin]); ++end) {
            if (MeshStream::Takes(*casters[end])) {
                // Sorting put equal geometry side by side, so a change marks another mesh: A, A, B
                // counts two.
                smallMeshes += end == begin || casters[end - 1]->geometry != casters[end]->geometry;
                smallEnd = end + 1;
            }
        }
        // One small mesh is one call already, however many instances it has.
        if (smallMeshes > 1) {
            cascade.streamed.push_back({casters[begin], stream.IndexCount(), 0});
            for (std::size_t i = begin; i < smallEnd; ++i) {
                stream.Add(*casters[i], queue.LookOf(*casters[i]));
            }
            // Measured rather than summed from the meshes, because the stream may leave out faces
            // turned away from the sun.
            cascade.streamed.back().indexCount = stream.IndexCount() - cascade.streamed.back().firstIndex;
            begin = smallEnd;
        }
        for (std::size_t i = begin; i < end; ++i) {
            casters[kept++] = casters[i];
        }
    }
    casters.resize(kept);
}

void ShadowMap::Draw(const DrawQueue& queue) {
    if (!drawn) {
        return;
    }
    target.Resize({2 * side, side});
    target.AsSurface().Bind();
    // Clearing depth obeys the depth mask, so writing has to be on before.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, so that lit surfaces do not shadow themselves.
    glPolygonOffset(1.0f, 4.0f);

    stream.Upload();
    instances.Upload();
    const int trianglesBefore = stats.triangles;
    for (std::size_t index = 0; index < cascades.size(); ++index) {
        DrawCascade(cascades[index], static_cast<int>(index), queue);
    }
    stats.shadowTriangles += stats.triangles - trianglesBefore;
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Handed over at once, so that the map is filled as the last frame is shown, before the scene is sent.
    HandOver();
}

void ShadowMap::DrawCascade(const Cascade& cascade, int index, const DrawQueue& queue) {
    glViewport(index * side, 0, side, side);
    program.Use().Set("uToMap", cascade.toMap);
    for (const StreamedCall& call : cascade.streamed) {
        if (call.indexCount == 0) {
            continue; // Every face was turned away from the sun.
        }
        SetCulling(queue.LookOf(*call.sample));
        stream.Bind();
        DrawIndexed(stats, call.firstIndex, call.indexCount);
    }

    const auto order = CallOrder(queue);
    const std::vector<const Drawable*>& casters = cascade.casters;
    for (int first = 0, end = 0; first < std::ssize(casters); first = end) {
        while (end < std::ssize(casters) && order(casters[end]) == order(casters[first])) {
            ++end;
        }
        const Geometry& geometry = *casters[first]->geometry;
        SetCulling(queue.LookOf(*casters[first]));
        instances.Bind(geometry, cascade.firstInstance + first);
        DrawIndexed(stats, 0, geometry.IndexCount(), end - first);
    }
}

bool ShadowMap::Apply(ViewConstants& view) const {
    if (drawn) {
        view.shadows = constants;
        BindTexture(ShadowUnit, target.DepthTexture());
    }
    return drawn;
}

} // namespace engine::gl
