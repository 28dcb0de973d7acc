#pragma once

#include "engine/rendering/Camera.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/gl/Device.h"

namespace engine::gl {

/// The effects between the screen's cameras and the interface.
class PostChain {
public:
    explicit PostChain(FrameStats& stats);

    /// Where the cameras should draw: `screen` itself when there is nothing to do, and otherwise a target that is
    /// `resolutionShare` of its size.
    Surface Begin(std::span<const Camera* const> cameras, const Surface& screen, float resolutionShare);
    /// Applies the effects that need this camera's depths, before the next one overwrites them.
    void AfterCamera(const Camera& camera);
    /// Brings the picture to the screen, and leaves that bound.
    void End(const Surface& screen);

    std::size_t Bytes() const { return scene.Bytes() + occlusion.Bytes() + blurred.Bytes(); }

private:
    void Occlude(const Camera& camera);
    void Blur(const Mat4& toLastFrame);

    FrameStats& stats;
    ProgramFamily occlusionProgram;
    ProgramFamily occlusionBlendProgram;
    ProgramFamily blurProgram;
    ProgramFamily finishProgram;
    RenderTarget scene{RenderTarget::Holds::ColorAndDepth};
    RenderTarget occlusion{RenderTarget::Holds::Color};
    RenderTarget blurred{RenderTarget::Holds::Color};

    const Camera* subject = nullptr; ///< The first camera with a layer.
    PostEffects effects;
    bool antialiased = false;
    bool active = false;

    struct CameraPose {
        ObjectId camera = 0;
        Vec3 position;
        Mat4 viewProjection;
    };
    CameraPose pose;
    CameraPose lastPose;
    std::int64_t poseFrame = -1;
};

} // namespace engine::gl
