#pragma once

#include "interface/crosshairs/CrosshairElement.h"
#include "interface/crosshairs/CrosshairModel.h"
#include "interface/crosshairs/CrosshairPainter.h"

namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair {

class ICrosshairPreset {
public:
    virtual ~ICrosshairPreset() = default;
    virtual void DrawElementsLayout(float spread) = 0;
};

/// A shape that is painted anew each frame around the middle of the screen. Its spread is in pixels.
class CrosshairPreset : public CrosshairPresetBase, public ICrosshairPreset {
public:
    enum class RotationSide { None, Left, Right };
    friend engine::EnumNames NamesOf(RotationSide) { return "None Left Right"; }

    static void Describe(engine::TypeBuilder<CrosshairPreset>& type);

    /// Also fixes the point that it turns about, which does not follow a later change of the screen's size.
    void Initialize(Controller player) override;
    /// Paints it, unless the player's state hides it. Its rotation also holds for the presets painted after it.
    void DrawElementsLayout(float spread) override;
    /// Spins it on for one frame.
    void ProcesssingRotation();

    /// The outline is the same texture underneath, grown on every side.
    static void DrawElement(engine::Ref<engine::Texture> texture, const engine::Rect& rect, engine::Color color,
                            float outlineAmount, engine::Color outlineColor, bool visible);
    // These two add the element's offsets.
    static void DrawElement(const CrosshairElement& element, float x, float y, float width, float height);
    static void DrawElement(const CrosshairElement& element, const engine::Rect& rect);

    static std::unique_ptr<engine::Texture> CreateSquadTexture(engine::Color color) {
        return CrosshairUtility::CreateTexture(color);
    }

protected:
    virtual void OnElementsGUI(float spread) = 0;

private:
    RotationSide rotationSide = RotationSide::None;
    float angle = 0.0f;          ///< Degrees clockwise, when it does not spin.
    float rotationSpeed = 25.0f; ///< Degrees per second.

    engine::Vec2 screenCenter;
    float updatedAngle = 0.0f;
};

/// Four arms with the spread as the gap between them, and a dot. An arm's height is its length, also on the sides.
class GunCrosshairPreset final : public CrosshairPreset {
public:
    static void Describe(engine::TypeBuilder<GunCrosshairPreset>& type);

    /// Elements without a texture get a plain one.
    void Initialize(Controller player) override;

private:
    void OnElementsGUI(float spread) override;

    CrosshairElement upElement{nullptr, 3.0f, 15.0f};
    CrosshairElement downElement = upElement;
    CrosshairElement leftElement = upElement;
    CrosshairElement rightElement = upElement;
    CrosshairElement centerPoint{nullptr, 2.0f, 2.0f};

    std::unique_ptr<engine::Texture> plain = CreateSquadTexture(engine::Color::White);
};

/// One picture, which grows by the spread. It needs a texture.
class ShotgunCrosshairPreset final : public CrosshairPreset {
public:
    static void Describe(engine::TypeBuilder<ShotgunCrosshairPreset>& type);

private:
    void OnElementsGUI(float spread) override;

    CrosshairElement element{nullptr, 0.0f, 0.0f};
};

} // namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair
