/*
 * Sorts the frame's cameras, draws those with a render texture, then those of the screen through
 * the post chain, and the overlay's screen lists last. Each camera is prepared and its shadows are
 * drawn before the waiting frame is shown, and its picture follows. The overlay draws onto
 * whatever surface is bound, so each step has to leave the right one bound for the next.
 */
#include "engine/rendering/gl/FramePainter.h"

#include "engine/platform/Window.h"
#include "engine/rendering/RenderScene.h"

#include <algorithm>

namespace engine {
namespace {

/// A window that fills the screen keeps the desktop's size, so a lower resolution means a more coarsely drawn scene.
float ResolutionShare() {
    if (Screen::Mode() != ScreenMode::FullScreenWindow && Screen::Mode() != ScreenMode::MaximizedWindow) {
        return 1.0f;
    }
    // A resolution 720 high on a screen 1440 high gives 0.5. The cap keeps the scene from being
    // drawn larger than the screen.
    return std::min(static_cast<float>(Screen::CurrentResolution().height) / Screen::Size().y, 1.0f);
}

bool HasTarget(const Camera* camera) {
    return static_cast<bool>(camera->target);
}

/// The camera whose light the next one on the same surface stands in if it keeps the picture: the last one that
/// did not keep it.
const Camera* Beneath(const Camera& camera, const Camera* before) {
    // If A clears and B and C keep, A returns itself, and B and C both return A. A first camera
    // that keeps has nothing before it and returns itself.
    return before != nullptr && camera.backdrop == Backdrop::Keep ? before : &camera;
}

} // namespace

FramePainter::FramePainter() {
    // Expects colours already multiplied by their alpha. With alpha 0 a colour is purely added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void FramePainter::Draw(Window& window) {
    stats = {};
    screen = {0, window.Size()};
    if (window.IsOffscreen()) {
        offscreen.Resize(window.Size());
        screen = offscreen.AsSurface();
    }
    const std::vector<Camera*>& enabled = RenderScene::Current().cameras;
    cameras.assign(enabled.begin(), enabled.end());
    // False sorts before true, so cameras with a target lead, as `partition_point` below requires.
    // The id settles equal depths, which keeps the order steady between frames.
    std::ranges::sort(cameras, {},
                      [](const Camera* camera) { return std::tuple(!HasTarget(camera), camera->depth, camera->Id()); });

    cache.BeginFrame();
    if (!cameras.empty()) {
        scene.BeginFrame();
    }
    const auto onScreen = std::ranges::partition_point(cameras, HasTarget);
    DrawTargetCameras({cameras.begin(), onScreen}, window);
    DrawScreenCameras({onScreen, cameras.end()}, window);
    overlay.DrawScreenLists();
}

void FramePainter::DrawTargetCameras(std::span<const Camera* const> ordered, Window& window) {
    // Cameras of several textures take turns by depth, so each texture keeps the camera beneath its next one.
    beneathOnTarget.clear();
    for (const Camera* camera : ordered) {
        const RenderTexture* target = camera->target.Get();
        auto found = std::ranges::find(beneathOnTarget, target, &TargetCamera::target);
        if (found == beneathOnTarget.end()) {
            found = beneathOnTarget.insert(found, {target, nullptr});
        }
        // Null for the first camera that draws into this texture in this frame.
        const Camera* beneath = found->camera;
        scene.Prepare(*camera, beneath);
        scene.DrawShadows(*camera, beneath);
        window.ShowWaitingFrame();
        scene.Draw(*camera, beneath, cache.TargetOf(*camera->target).AsSurface());
        overlay.DrawWorldLists(*camera);
        found->camera = Beneath(*camera, beneath);
    }
}

void FramePainter::DrawScreenCameras(std::span<const Camera* const> ordered, Window& window) {
    const gl::Surface surface = post.Begin(ordered, screen, ResolutionShare());
    const Camera* beneath = nullptr;
    for (const Camera* camera : ordered) {
        scene.Prepare(*camera, beneath);
        scene.DrawShadows(*camera, beneath);
        window.ShowWaitingFrame();
        scene.Draw(*camera, beneath, surface);
        // Comes before the camera's world lists, so that its occlusion and motion blur are not
        // applied to them.
        post.AfterCamera(*camera);
        overlay.DrawWorldLists(*camera);
        beneath = Beneath(*camera, beneath);
    }
    // With no camera the loop never showed the waiting frame, and it must be out before `End`
    // turns to the screen.
    window.ShowWaitingFrame();
    post.End(screen);
    // `End` has bound the screen even with no effects, so this clears it and the overlays get a
    // black ground.
    if (ordered.empty()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

Screenshot FramePainter::ReadPixels() const {
    const auto [width, height] = screen.size;
    // Widened before multiplying, so the product is not computed in `int`. The rows arrive bottom
    // first, as OpenGL reads them.
    Screenshot shot{screen.size, std::vector<Color32>(static_cast<std::size_t>(width) * height)};
    screen.Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
}

std::size_t FramePainter::MemoryInUse() const {
    return cache.Bytes() + scene.Bytes() + post.Bytes() + offscreen.Bytes();
}

} // namespace engine
