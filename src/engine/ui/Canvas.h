#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

class Camera;

/// The root of a piece of interface. Later siblings are drawn over earlier ones, and children over their parents.
/// Disabling it hides its branch. A canvas inside another is an ordinary rectangle, drawn in an order of its own.
class Canvas final : public UiElement {
public:
    enum class Space {
        Overlay, ///< Covers the screen, and needs no camera.
        World,   ///< Stands where its transform is. Nearer things hide it, unless it is `alwaysInFront`.
    };
    /// How many pixels an overlay's unit takes.
    enum class Scaling {
        Fit,    ///< The whole reference size is always in view; spare room widens or heightens the canvas.
        Match,  ///< The reference width fills the screen at a match of 0, its height at 1.
        Pixels, ///< One.
    };
    friend EnumNames NamesOf(Space) { return "Overlay World"; }
    friend EnumNames NamesOf(Scaling) { return "Fit Match Pixels"; }

    static void Describe(TypeBuilder<Canvas>& type);

    Space GetSpace() const { return space; }
    /// Higher is on top. Of equal overlays, the one made later is; of equal world canvases, the nearer one.
    int Order() const { return order; }
    void SetOrder(int value) { order = value; }

    Scaling GetScaling() const { return scaling; }
    void SetScaling(Scaling value) { scaling = value; }
    /// The screen that the interface was laid out for; 1080 x 1920 by default.
    Vec2 ReferenceSize() const { return referenceSize; }
    void SetReferenceSize(Vec2 value) { referenceSize = value; }
    /// Counts only with `Scaling::Match`.
    float Match() const { return match; }
    void SetMatch(float value) { match = value; }
    /// The pixels that one unit of an overlay takes on the present screen.
    float ScaleFactor() const;

    /// The camera that a world canvas is touched through; with none, the main one.
    Ref<Camera> GetCamera() const { return camera; }
    void SetCamera(Ref<Camera> value);

    /// The outermost canvas around this one, or itself. Its space and scaling are the ones that count.
    const Canvas& Outermost() const;
    /// Where a world point of this canvas is seen; none behind the camera or without one.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;
    /// The world point of this canvas that is seen at a screen point, if any.
    std::optional<Vec3> ScreenToWorld(Vec2 point) const;

private:
    friend class UiPainter;
    friend class UiTree;

    void OnCreate() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    void Affect(UiState& state) const override;

    void FitScreen();

    Space space = Space::Overlay;
    int order = 0;
    Scaling scaling = Scaling::Fit;
    Vec2 referenceSize{1080.0f, 1920.0f};
    float match = 0.0f;
    Ref<Camera> camera;
    bool alwaysInFront = false;
};

} // namespace engine
