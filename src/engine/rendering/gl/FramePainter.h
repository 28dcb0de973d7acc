#pragma once

#include "engine/rendering/gl/OverlayPainter.h"
#include "engine/rendering/gl/PostChain.h"
#include "engine/rendering/gl/ScenePainter.h"

namespace engine {

class Window;

/// Draws whole frames: cameras with a target, the screen's cameras, their effects, then the overlays. The window owns
/// it, and it owns everything that is on the device.
class FramePainter {
public:
    FramePainter();

    /// Lays out each camera's picture and sends its shadow map before it shows the window's last frame, if that is
    /// still waiting, so that the map is set up while the last frame is filled; only then sends the new picture.
    void Draw(Window& window);
    /// Of the frame just drawn.
    Screenshot ReadPixels() const;
    /// Has the device start on all that it was sent.
    void HandOver() const { gl::HandOver(); }
    void Finish() const { glFinish(); }
    /// Whether the device fills pixels on the processor, so that a frame is shown only once it is filled.
    static bool FillsOnProcessor() { return gl::FillsOnProcessor(); }

    FrameStats Stats() const { return stats; }
    std::size_t MemoryInUse() const;

private:
    void DrawTargetCameras(std::span<const Camera* const> ordered, Window& window);
    void DrawScreenCameras(std::span<const Camera* const> ordered, Window& window);

    FrameStats stats;
    gl::AssetCache cache;
    gl::ScenePainter scene{cache, stats};
    gl::OverlayPainter overlay{cache, stats};
    gl::PostChain post{stats};
    /// Stands in for an offscreen window's own picture, which cannot change its size.
    gl::RenderTarget offscreen{gl::RenderTarget::Holds::ColorAndDepth};
    gl::Surface screen;
    std::vector<const Camera*> cameras; ///< Those with a target first, each kind by depth.
    /// Of each render texture drawn so far in this frame, the camera that the next one that keeps its picture draws
    /// over.
    struct TargetCamera {
        const RenderTexture* target;
        const Camera* camera;
    };
    std::vector<TargetCamera> beneathOnTarget;
};

} // namespace engine
