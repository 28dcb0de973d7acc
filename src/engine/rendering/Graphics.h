#pragma once

#include "engine/platform/Screen.h"
#include "engine/rendering/Color32.h"

#include <filesystem>
#include <vector>

namespace engine {

/// What one frame asked of the graphics device, shadows and the interface included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int shadowTriangles = 0; ///< The part of `triangles` that went into the shadow map.
};

/// The pixels of a drawn frame.
struct Screenshot {
    PixelSize size;
    std::vector<Color32> pixels; ///< Rows from the bottom up.

    /// At a screen point. Throws `std::out_of_range` outside the picture.
    Color At(int x, int y) const;
    /// Makes the folder if need be. Throws `std::runtime_error` if it cannot write, `std::invalid_argument` if empty.
    void SavePng(const std::filesystem::path& file) const;
};

/// Drawing as a whole. A frame is drawn in each step of the world while a `Window` exists and is not minimized.
class Graphics {
public:
    /// The start-up hook that gives drawing its place in the frame.
    static void JoinWorld();

    /// Whether there is a window to draw in.
    static bool IsAvailable();
    /// On by default. While off, steps draw nothing, so a tool can play at full speed between its captures.
    static void SetDrawing(bool drawing);
    /// Draws the world as it stands now and reads the result. Throws `std::logic_error` without a window.
    static Screenshot Capture();

    /// Of the last frame drawn.
    static FrameStats Stats();
    /// An estimate of what meshes, textures and render targets take on the device.
    static std::size_t MemoryInUse();
};

} // namespace engine
