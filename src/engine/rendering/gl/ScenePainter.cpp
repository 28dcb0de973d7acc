/*
 * Turns the gathered drawables into sorted draw calls for one camera and sends them to the device.
 * `BeginFrame` fills the queue; then `Prepare` culls into two lists and builds batches from them,
 * `DrawShadows` fills the shadow map, and `Draw` uploads and draws. The lists and buffers are
 * shared by all cameras and refilled by each `Prepare`, so one camera's `Draw` has to come before
 * the next one's `Prepare`. Batches point into the queue, so it must not be gathered again before
 * they are drawn.
 */
#include "engine/rendering/gl/ScenePainter.h"

#include "engine/rendering/Lighting.h"
#include "engine/rendering/Quality.h"
#include "engine/rendering/gl/Shaders.h"

#include <algorithm>

namespace engine::gl {
namespace {

// The bits stand in the order of the names given to `surfaceProgram`, from bit 0 for LIT to bit 10
// for TWO_MORE_LAMPS, so a new switch has to take the same place in both.
enum Variant : unsigned {
    Lit = 1 << 0,
    Textured = 1 << 1,
    EmissionMap = 1 << 2,
    Graded = 1 << 3,
    Glossy = 1 << 4,
    TwoSided = 1 << 5,
    Lamps = 1 << 6, ///< At least one lamp; with `OneMoreLamp` and `TwoMoreLamps`, one to four.
    Shadows = 1 << 7,
    SoftShadows = 1 << 8,
    OneMoreLamp = 1 << 9,
    TwoMoreLamps = 1 << 10,
    AnyLamps = Lamps | OneMoreLamp | TwoMoreLamps
};

/// The software renderer runs a loop of unknown length far more slowly than one that it can unroll, so each
/// shader is built for the number of lamps that it adds up.
unsigned LampVariant(int lamps) {
    if (lamps <= 0) {
        return 0;
    }
    // The lamps after the first are written in two bits: three lamps leave 2, which gives `Lamps |
    // TwoMoreLamps`, and the shader adds up 1 + 2. This holds up to four, the length of `uLamps`.
    const int more = lamps - 1;
    return Lamps | ((more & 1) != 0 ? OneMoreLamp : 0) | ((more & 2) != 0 ? TwoMoreLamps : 0);
}

/// Things that would cover fewer pixels across than this are left out.
constexpr float SmallestPixels = 1.0f;

unsigned VariantFor(const Look& look, unsigned lighting) {
    unsigned variant = (look.texture != nullptr ? Textured : 0) | (look.emissionTexture != nullptr ? EmissionMap : 0) |
                       (look.graded ? Graded : 0);
    if (look.lit) {
        // An unlit look takes none of the lighting bits. A lit one that receives no shadows keeps
        // just the lamp bits: with two lamps and soft shadows it still gets `Lamps | OneMoreLamp`.
        variant |= Lit | (look.gloss > 0.0f ? Glossy : 0) | (look.doubleSided ? TwoSided : 0) |
                   (look.receiveShadows ? lighting : lighting & AnyLamps);
    }
    return variant;
}

/// A camera that draws over another stands in the same light, shadows included.
bool KeepsLight(const Camera& camera, const Camera* over) {
    return camera.backdrop == Backdrop::Keep && over != nullptr;
}

} // namespace

ScenePainter::ScenePainter(AssetCache& cache, FrameStats& stats)
    : cache(cache),
      stats(stats),
      shadowMap(stats),
      surfaceProgram(SurfaceVertexShader, SurfaceFragmentShader,
                     {"LIT", "TEXTURED", "EMISSION_MAP", "GRADED", "GLOSSY", "TWO_SIDED", "LAMPS", "SHADOWS",
                      "SOFT_SHADOWS", "ONE_MORE_LAMP", "TWO_MORE_LAMPS"}),
      skyProgram(CoverVertexShader, SkyShader),
      effectGeometry(sizeof(TriangleVertex), {{0, 3, offsetof(TriangleVertex, position)},
                                              {1, 3, offsetof(TriangleVertex, normal)},
                                              {2, 4, offsetof(TriangleVertex, color)},
                                              {3, 2, offsetof(TriangleVertex, uv)}}) {
    // Every shader declares the block, also those that draw without a camera.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
    // Binding to slot 0 also bound the buffer to the plain target, so this sizes `viewBuffer`;
    // `SetView` fills it.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(ViewConstants), nullptr, GL_STREAM_DRAW);
}

void ScenePainter::BeginFrame() {
    queue.Gather(cache);
}

void ScenePainter::Prepare(const Camera& camera, const Camera* over) {
    // When the light is kept, the shadow map still holds what was laid out for an earlier camera,
    // and `SetView` applies it again.
    if (!KeepsLight(camera, over)) {
        shadowMap.Prepare(camera, queue);
    }
    Cull(camera);
    BuildBatches(camera);
}

void ScenePainter::DrawShadows(const Camera& camera, const Camera* over) {
    if (!KeepsLight(camera, over)) {
        shadowMap.Draw(queue);
    }
}

void ScenePainter::Draw(const Camera& camera, const Camera* over, const Surface& surface) {
    const bool keeps = KeepsLight(camera, over);
    SetView(camera, keeps ? over->background : camera.background);
    instances.Upload();
    stream.Upload();
    effectGeometry.Set<TriangleVertex>(effectTriangles.vertices, effectTriangles.indices, GL_STREAM_DRAW);

    surface.Bind();
    // The depth mask also governs `glClear`, and the last `Draw` left it off; without this the
    // depths would not be cleared.
    glDepthMask(GL_TRUE);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
    // Depths are cleared even over another picture, so this camera's things cover it whatever
    // their distance. With `Backdrop::Keep` but nothing beneath, the colour is cleared as well.
    glClear(GL_DEPTH_BUFFER_BIT | (keeps ? 0 : GL_COLOR_BUFFER_BIT));
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    DrawBatches(opaqueBatches);

    // From here on depths are tested but not written, so see-through things cannot hide one
    // another, whatever order they are drawn in.
    glDepthMask(GL_FALSE);
    if (camera.backdrop == Backdrop::Sky) {
        DrawSky(camera);
    }
    glEnable(GL_BLEND);
    DrawBatches(seeThroughBatches);
}

void ScenePainter::SetView(const Camera& camera, Color sky) {
    ViewConstants view(camera, sky);
    lightingVariant = LampVariant(static_cast<int>(view.lampCount.x));
    if (shadowMap.Apply(view)) {
        lightingVariant |= Shadows | (Quality::Current().shadows == ShadowEdges::Soft ? SoftShadows : 0);
    }
    Upload<ViewConstants>(GL_UNIFORM_BUFFER, viewBuffer, {&view, 1}, GL_STREAM_DRAW);
}

void ScenePainter::Cull(const Camera& camera) {
    opaque.clear();
    seeThrough.clear();
    const Frustum frustum(camera, camera.nearClip, camera.farClip);
    const Vec3 eye = camera.GetTransform().Position();
    // The metres that one pixel spans at a distance of one metre. With a half spread of 0.5 and
    // 1000 pixels of height that is 0.001, so at 200 metres a thing whose bounds measure less than
    // 0.2 from corner to corner is left out.
    const float smallestAtOneMetre = SmallestPixels * 2.0f * camera.HalfSpread().y / camera.SizeInPixels().y;
    const Texture* ownPicture = camera.target.Get();

    for (const Drawable& drawable : queue.Drawables()) {
        if (!camera.layers.Has(drawable.layer) || !frustum.Touches(drawable.bounds)) {
            continue;
        }
        const Look& look = queue.LookOf(drawable);
        const float distance = Distance(eye, drawable.bounds.Center());
        // OpenGL leaves the result undefined when a texture is read while it is being drawn to, so
        // a thing that shows this camera's own target is skipped.
        const bool showsItself =
            ownPicture != nullptr && (look.texture == ownPicture || look.emissionTexture == ownPicture);
        const bool tooSmall =
            drawable.effect == nullptr && Length(drawable.bounds.Size()) < smallestAtOneMetre * distance;
        // A distance that is not a number would break the ordering that the sorts rely on.
        if (!showsItself && !tooSmall && std::isfinite(distance)) {
            (look.blend == BlendMode::Opaque ? opaque : seeThrough).push_back({&drawable, distance});
        }
    }
}

void ScenePainter::BuildBatches(const Camera& camera) {
    // Equal looks and meshes end up side by side, which `StreamSmallMeshes` and `AppendBatches`
    // need in order to merge them. The nearest of each group comes first and lends its distance to
    // the batch.
    std::ranges::sort(opaque, {}, [](const Visible& item) {
        return std::tuple(item.drawable->look, item.drawable->shape, item.drawable->geometry, item.distance);
    });
    // `!look.decal` is false for decals, and false sorts first, so they lead within their order.
    // Other things go by negated distance: 30 metres gives -30 and comes before 10 metres. The
    // pointer settles ties.
    std::ranges::sort(seeThrough, {}, [&](const Visible& item) {
        const Look& look = queue.LookOf(*item.drawable);
        // Decals lie on opaque surfaces, so nothing see-through can be behind one; grouping them saves calls.
        return std::tuple(look.order, !look.decal, look.decal ? item.drawable->look : 0,
                          look.decal ? item.drawable->shape : 0, -item.distance, item.drawable);
    });

    instances.Clear();
    effectTriangles.vertices.clear();
    effectTriangles.indices.clear();
    opaqueBatches.clear();
    seeThroughBatches.clear();
    const Transform& pose = camera.GetTransform();
    const Viewpoint viewpoint{pose.Position(), pose.Right(), pose.Up(), pose.Forward()};
    StreamSmallMeshes(opaque, Sight::From(viewpoint.position), opaqueBatches);
    AppendBatches(opaque, viewpoint, opaqueBatches);
    AppendBatches(seeThrough, viewpoint, seeThroughBatches);
    // Near batches go first, so that their depths hide what lies behind. The see-through batches
    // must keep the order of their list, as blending depends on it.
    std::ranges::sort(opaqueBatches, {}, [](const Batch& batch) { return std::pair(batch.distance, batch.first); });
}

void ScenePainter::StreamSmallMeshes(std::vector<Visible>& sorted, const Sight& sight, std::vector<Batch>& batches) {
    stream.Clear(sight);
    std::size_t kept = 0;
    for (std::size_t begin = 0, end = 0; begin < sorted.size(); begin = end) {
        // The list is in order of look, then of mesh.
        const int look = sorted[begin].drawable->look;
        int smallMeshes = 0;
        const Geometry* last = nullptr;
        for (end = begin; end < sorted.size() && sorted[end].drawable->look == look; ++end) {
            const Drawable& drawable = *sorted[end].drawable;
            // `last` moves on only for meshes that the stream takes, and equal meshes are
            // neighbours, so this counts different small meshes: A, A, B adds 1, 0, 1 and streams,
            // while A, A, A stays at 1 and is left to instancing.
            smallMeshes += MeshStream::Takes(drawable) && std::exchange(last, drawable.geometry) != drawable.geometry;
        }
        // One small mesh is one call already, however many instances it has.
        const bool streams = smallMeshes > 1;
        const std::size_t firstIndex = stream.IndexCount();
        bool opened = false;
        for (std::size_t i = begin; i < end; ++i) {
            const auto [drawable, distance] = sorted[i];
            if (!streams || !MeshStream::Takes(*drawable)) {
                // `kept` never passes `i`, so the list can be packed in place without overwriting
                // an entry that is still to be read.
                sorted[kept++] = sorted[i];
                continue;
            }
            if (!std::exchange(opened, true)) {
                batches.push_back({drawable, distance, 0, 1, firstIndex, 0, Source::Stream});
            }
            batches.back().distance = std::min(batches.back().distance, distance);
            stream.Add(*drawable, queue.LookOf(*drawable));
        }
        // Every face may have been turned away; a batch with no triangles is passed over.
        if (opened) {
            batches.back().indexCount = stream.IndexCount() - firstIndex;
        }
    }
    sorted.resize(kept);
}

void ScenePainter::AppendBatches(std::span<const Visible> sorted, const Viewpoint& viewpoint,
                                 std::vector<Batch>& batches) {
    for (const auto [drawable, distance] : sorted) {
        const Drawable* last =
            batches.empty() || batches.back().source == Source::Stream ? nullptr : batches.back().first;
        const bool alike = last != nullptr && last->look == drawable->look && last->geometry == drawable->geometry;
        if (drawable->effect == nullptr) {
            const int instance = instances.Add(drawable->instance);
            if (alike) {
                // Instances are added in the order of the list, so this one lies right after the
                // batch's others and a larger count is enough.
                ++batches.back().instanceCount;
            } else {
                batches.push_back({drawable, distance, instance, 1, 0, std::size_t(drawable->geometry->IndexCount())});
            }
            continue;
        }
        // Neighbouring effects with the same look, mesh and instance data share a batch, and their
        // triangles follow one another in `effectTriangles`.
        if (!alike || last->instance != drawable->instance) {
            batches.push_back({drawable, distance, instances.Add(drawable->instance), 1, effectTriangles.indices.size(),
                               0, Source::Effects});
        }
        Guarded(*drawable->effect, [&] { drawable->effect->BuildTriangles(viewpoint, effectTriangles); });
        batches.back().indexCount = effectTriangles.indices.size() - batches.back().firstIndex;
    }
}

void ScenePainter::DrawBatches(std::span<const Batch> batches) {
    int currentLook = -1;
    for (const Batch& batch : batches) {
        if (batch.indexCount == 0) {
            continue;
        }
        if (std::exchange(currentLook, batch.first->look) != batch.first->look) {
            SetLook(queue.LookOf(*batch.first));
        }
        if (batch.source == Source::Stream) {
            stream.Bind();
        } else {
            instances.Bind(batch.source == Source::Effects ? effectGeometry : *batch.first->geometry,
                           batch.firstInstance);
        }
        DrawIndexed(stats, batch.firstIndex, batch.indexCount, batch.instanceCount);
    }
    // The last look may have been a decal's, and its offset would carry over to whatever is drawn
    // next.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePainter::SetLook(const Look& look) {
    Program& program = surfaceProgram.Use(VariantFor(look, lightingVariant));
    program.Set("uTiling", look.tiling);
    program.Set("uVertexStyle", Vec4(look.vertexColors, look.glow, look.mirrored ? -1 : 1, 0));
    program.Set("uStyle",
                Vec4(look.fog, look.blend != BlendMode::Opaque, look.blend == BlendMode::Additive, look.gloss));
    if (look.texture != nullptr) {
        cache.Bind(ColorUnit, *look.texture, TextureUse::Scene);
    }
    if (look.emissionTexture != nullptr) {
        cache.Bind(SecondUnit, *look.emissionTexture, TextureUse::Scene);
    }
    SetCulling(look);
    Switch(GL_POLYGON_OFFSET_FILL, look.decal);
    // Pulls decals towards the eye, so that they win the depth test against the surface they lie
    // on. The values have no effect while the switch above is off.
    glPolygonOffset(-1.0f, -4.0f);
}

void ScenePainter::DrawSky(const Camera& camera) {
    const Lighting& lighting = Lighting::Current();
    const Color zenith = camera.background;
    const float brightness = std::max({zenith.r, zenith.g, zenith.b});
    // Without fog, the horizon is the zenith's colour moved 70% towards a grey of its brightest
    // channel: (0.2, 0.4, 0.8) gives (0.62, 0.68, 0.8).
    const Color horizon =
        lighting.fog ? lighting.fogColor : Lerp(zenith, Color{brightness, brightness, brightness}, 0.7f);

    Program& program = skyProgram.Use();
    program.Set("uToDirection", ComposeMatrix({}, camera.GetTransform().Rotation(), Vec3(camera.HalfSpread(), 1.0f)));
    program.Set("uZenith", zenith.ToVec4());
    program.Set("uHorizon", horizon.ToVec4());
    DrawCover(stats);
}

} // namespace engine::gl
