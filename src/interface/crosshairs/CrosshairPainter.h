#pragma once

#include "engine/rendering/DrawList2D.h"
#include "engine/rendering/Texture.h"

namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair {

struct CrosshairUtility {
    /// In whole pixels.
    static engine::Vec2 GetScreenCenter();
    /// One pixel.
    static std::unique_ptr<engine::Texture> CreateTexture(engine::Color color = engine::Color::White) {
        return engine::Texture::FromColor(color);
    }
};

/// The service that collects a frame's painted rectangles and draws them. It counts in pixels from the top left.
class CrosshairPainter final : public engine::Object {
public:
    CrosshairPainter();

    /// Undoes every rotation.
    void BeginPass() { placement = glm::mat3(1.0f); }
    /// Turns all that follows clockwise, on top of earlier rotations.
    void RotateAround(engine::Vec2 pivot, float degrees);
    /// Stretches a texture over the rectangle. Without one, nothing is painted.
    void Paint(engine::Ref<engine::Texture> texture, const engine::Rect& rect, engine::Color color);

    /// What this frame has painted so far, in screen points.
    const engine::DrawList2D& GetList() const { return list; }

private:
    engine::DrawList2D list;
    glm::mat3 placement{1.0f};
};

} // namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair
