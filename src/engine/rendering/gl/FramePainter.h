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

    void Draw(const Window& window);
    /// Of the frame just drawn.
    Screenshot ReadPixels() const;
    void Finish() const { glFinish(); }

    FrameStats Stats() const { return stats; }
    std::string DeviceName() const;
    std::string DeviceVersion() const;
    std::size_t MemoryInUse() const;

private:
    void DrawTargetCameras(std::span<const Camera* const> ordered);
    void DrawScreenCameras(std::span<const Camera* const> ordered);

    FrameStats stats;
    gl::AssetCache cache;
    gl::ScenePainter scene{cache, stats};
    gl::OverlayPainter overlay{cache, stats};
    gl::PostChain post{stats};
    /// Stands in for an offscreen window's own picture, which cannot change its size.
    gl::RenderTarget offscreen{gl::RenderTarget::Holds::ColorAndDepth};
    gl::Surface screen;
    std::vector<const Camera*> cameras; ///< Those with a target first, each kind by depth.
};

} // namespace engine
