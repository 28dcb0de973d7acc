/*
 * Decides for each frame whether the screen's cameras draw into a texture of the chain's own or
 * straight to the screen, and applies the effects. `Begin` picks the surface and the one camera
 * whose movement and depth count, `AfterCamera` adds occlusion and then motion blur once that
 * camera is drawn, and `End` brings the result to the screen. They must run in that order, as the
 * later ones use what `Begin` chose.
 */
#include "engine/rendering/gl/PostChain.h"

#include "engine/rendering/gl/Shaders.h"

#include <glm/matrix.hpp>

namespace engine::gl {
namespace {

enum Variant : unsigned { Fxaa = 1 << 0, Aberration = 1 << 1 };

/// A camera that moves further in one frame has jumped, and is not smeared.
constexpr float LongestStride = 3.0f;

PixelSize Scaled(PixelSize size, float share) {
    // Rounding up keeps a side of 1 at 1 when halved, where rounding down would give an empty
    // texture.
    const Vec2 scaled = size.ToVec2() * share;
    return {CeilToInt(scaled.x), CeilToInt(scaled.y)};
}

void BeginPass(const Surface& surface) {
    surface.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

} // namespace

PostChain::PostChain(FrameStats& stats)
    : stats(stats),
      occlusionProgram(CoverVertexShader, OcclusionShader),
      occlusionBlendProgram(CoverVertexShader, OcclusionBlendShader),
      blurProgram(CoverVertexShader, MotionBlurShader),
      finishProgram(CoverVertexShader, FinishShader, {"FXAA", "ABERRATION"}) {}

Surface PostChain::Begin(std::span<const Camera* const> cameras, const Surface& screen, float resolutionShare) {
    subject = nullptr;
    antialiased = false;
    for (const Camera* camera : cameras) {
        const Ref<PostProcessLayer> layer = camera->GetComponent<PostProcessLayer>();
        if (layer && layer->IsEnabled()) {
            // The first camera with an enabled layer is the subject, but antialiasing on any such
            // layer turns it on for the whole picture.
            subject = subject != nullptr ? subject : camera;
            antialiased |= layer->antialiasing != Antialiasing::None;
        }
    }
    effects = subject != nullptr ? PostEffects::InForce() : PostEffects{};
    // A lower resolution is enough to need the chain, because `End` has to stretch the smaller
    // picture over the screen.
    active = antialiased || effects.occlusion > 0.0f || effects.motionBlur > 0.0f || effects.aberration > 0.0f ||
             (resolutionShare < 1.0f && !cameras.empty());
    if (!active) {
        return screen;
    }
    scene.Resize(Scaled(screen.size, resolutionShare));
    return scene.AsSurface();
}

void PostChain::AfterCamera(const Camera& camera) {
    if (&camera != subject) {
        return;
    }
    if (effects.occlusion > 0.0f && effects.occlusionRadius > 0.0f) {
        Occlude(camera);
    }
    // A capture draws a frame a second time, and should show the same movement.
    const std::int64_t framesPassed = Time::FrameCount() - std::exchange(poseFrame, Time::FrameCount());
    // Drawing frame 10 again passes 0 frames and keeps the pose of frame 9. After a gap of several
    // frames the old pose is dropped, since it no longer measures one frame's movement.
    if (framesPassed != 0) {
        lastPose = framesPassed == 1 ? pose : CameraPose{};
    }
    pose = {camera.Id(), camera.GetTransform().Position(), camera.ProjectionMatrix() * camera.ViewMatrix()};
    if (effects.motionBlur > 0.0f && lastPose.camera == pose.camera && lastPose.viewProjection != pose.viewProjection &&
        Distance(lastPose.position, pose.position) < LongestStride) {
        // The inverse leads from this frame's clip space to the world, and the old matrix on to
        // where that point was last frame.
        Blur(lastPose.viewProjection * glm::inverse(pose.viewProjection));
    }
}

void PostChain::Occlude(const Camera& camera) {
    const PixelSize size = scene.AsSurface().size;
    const Mat4 projection = camera.ProjectionMatrix();
    occlusion.Resize(Scaled(size, 0.5f));
    BeginPass(occlusion.AsSurface());
    BindTexture(SecondUnit, scene.DepthTexture());
    Program& measure = occlusionProgram.Use();
    // The last two values are the terms by which the projection turns view depth into clip depth.
    measure.Set("uLens", Vec4(camera.HalfSpread(), projection[2][2], projection[3][2]));
    measure.Set("uOcclusion", Vec4(effects.occlusion, effects.occlusionRadius, 1.0f / size.ToVec2()));
    DrawCover(stats);

    BeginPass(scene.AsSurface());
    // `BeginPass` turned blending off, and without it this pass would replace the picture.
    glEnable(GL_BLEND);
    BindTexture(SecondUnit, occlusion.ColorTexture());
    occlusionBlendProgram.Use().Set("uTexel", Vec4(1.0f / occlusion.AsSurface().size.ToVec2(), 0, 0));
    DrawCover(stats);
}

void PostChain::Blur(const Mat4& toLastFrame) {
    const auto [width, height] = scene.AsSurface().size;
    // A texture cannot be read while it is drawn into, so the blur goes to a second one and is
    // copied back.
    blurred.Resize({width, height});
    BeginPass(blurred.AsSurface());
    BindTexture(ColorUnit, scene.ColorTexture());
    BindTexture(SecondUnit, scene.DepthTexture());
    Program& program = blurProgram.Use();
    program.Set("uToLastFrame", toLastFrame);
    program.Set("uBlur", Vec4(effects.motionBlur));
    DrawCover(stats);

    // Changes only the draw side: the blit reads from `blurred`, still bound for reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene.AsSurface().framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The world lists and later cameras go on drawing here.
    scene.AsSurface().Bind();
}

void PostChain::End(const Surface& screen) {
    // Runs even when inactive, because the overlays draw onto the screen next.
    BeginPass(screen);
    if (active) {
        BindTexture(ColorUnit, scene.ColorTexture());
        finishProgram.Use((antialiased ? Fxaa : 0) | (effects.aberration > 0.0f ? Aberration : 0))
            .Set("uFinish", Vec4(1.0f / scene.AsSurface().size.ToVec2(), effects.aberration, 0));
        DrawCover(stats);
    }
}

} // namespace engine::gl
