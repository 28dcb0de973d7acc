/*
 * Ties drawing to the world's steps and offers captures and statistics. `JoinWorld` registers two
 * handlers: one takes in the window's new size in the input phase, the other draws in the drawing
 * phase. Without a window both do nothing, and the statistics read as zero.
 */
#include "engine/rendering/Graphics.h"

#include "engine/frame/World.h"
#include "engine/platform/Window.h"
#include "engine/rendering/Texture.h"
#include "engine/rendering/gl/FramePainter.h"

namespace engine {
namespace {

// Checked by `DrawFrame` alone; `Capture` draws regardless.
RunLong<bool> drawingWanted{true};

void FollowWindow() {
    if (Window* window = Window::Current()) {
        window->FollowSize();
    }
}

void DrawFrame() {
    Window* window = Window::Current();
    if (window != nullptr && *drawingWanted && !window->IsMinimized()) {
        window->Painter().Draw(*window);
    }
}

} // namespace

Color Screenshot::At(int x, int y) const {
    // Checking x separately matters: in a picture 4 wide, (4, 0) would otherwise read index 4, the
    // first pixel of the next row.
    if (x < 0 || y < 0 || x >= size.width || y >= size.height) {
        throw std::out_of_range(fmt::format("({}, {}) is outside the screenshot.", x, y));
    }
    return pixels[y * size.width + x].ToColor();
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    // A bare file name has no parent, hence no folder to make.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    Texture picture;
    picture.SetPixels(size.width, size.height, pixels);
    picture.SavePng(file.string());
}

void Graphics::JoinWorld() {
    World::On(Phase::Input).Add(&FollowWindow);
    World::On(Phase::Drawing).Add(&DrawFrame);
}

bool Graphics::IsAvailable() {
    return Window::Current() != nullptr;
}

void Graphics::SetDrawing(bool drawing) {
    drawingWanted = drawing;
}

Screenshot Graphics::Capture() {
    Window* window = Window::Current();
    if (window == nullptr) {
        throw std::logic_error("A frame cannot be captured without a window.");
    }
    // Draws first, since the last step may have drawn nothing or the world may have changed since.
    window->Painter().Draw(*window);
    return window->Painter().ReadPixels();
}

FrameStats Graphics::Stats() {
    return IsAvailable() ? Window::Current()->Painter().Stats() : FrameStats{};
}

std::size_t Graphics::MemoryInUse() {
    return IsAvailable() ? Window::Current()->Painter().MemoryInUse() : 0;
}

} // namespace engine
