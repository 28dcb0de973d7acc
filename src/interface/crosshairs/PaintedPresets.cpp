/*
 * Turns a spread in pixels into rectangles and paints them through the shared painter.
 * `DrawElementsLayout` advances the preset's rotation, applies it to the painter and only then
 * lets the shape lay out its elements, since a rotation affects just what is painted after it. The
 * shapes compute their rectangles anew on each call, with y pointing down, and pass them through
 * the `DrawElement` overloads, which add offsets and outlines.
 */
#include "interface/crosshairs/PaintedPresets.h"

#include "core/utilities/Math.h"
#include "engine/math/Rects.h"
#include "engine/platform/Screen.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair {

namespace {

Vec2 SizeOf(const CrosshairElement& element) {
    return {element.GetWidth(), element.GetHeight()};
}

/// A rectangle whose middle lies at `offset` from the middle of the screen as it is now.
Rect Centred(Vec2 size, Vec2 offset = {}) {
    // On a screen of 1920 by 1080, a 2 by 2 element without an offset has its corner at 959, 539.
    return RectAt((Screen::Size() - size) * 0.5f + offset, size);
}

// `direction` is a unit vector along one axis. Side arms swap width and height, so that the height
// stays the length along the direction. With a length of 15 and a spread of 10, the arm's middle
// lies 12.5 from the centre and the arm covers 5 to 20, which leaves a gap of 10 between opposite
// arms.
Rect ArmRect(const CrosshairElement& arm, Vec2 direction, float spread) {
    const Vec2 size = direction.x == 0.0f ? SizeOf(arm) : Vec2(arm.GetHeight(), arm.GetWidth());
    return Centred(size, direction * (spread + arm.GetHeight()) * 0.5f);
}

} // namespace

void CrosshairPreset::Describe(TypeBuilder<CrosshairPreset>& type) {
    type.Base<CrosshairPresetBase>()
        .Field("rotationSide", &CrosshairPreset::rotationSide)
        .Field("angle", &CrosshairPreset::angle)
        .Field("rotationSpeed", &CrosshairPreset::rotationSpeed);
}

void CrosshairPreset::Initialize(Controller player) {
    CrosshairPresetBase::Initialize(player);
    screenCenter = CrosshairUtility::GetScreenCenter();
}

// While hidden, the preset neither spins on nor turns the painter, so later presets are not
// affected by its angle. Otherwise angles add up: after a preset at 30 degrees, one at 15 appears
// at 45.
void CrosshairPreset::DrawElementsLayout(float spread) {
    if (!IsHidden()) {
        ProcesssingRotation();
        Service<CrosshairPainter>().RotateAround(screenCenter, updatedAngle);
        OnElementsGUI(spread);
    }
}

void CrosshairPreset::ProcesssingRotation() {
    if (rotationSide == RotationSide::None) {
        updatedAngle = angle;
        return;
    }
    // A negative turn is anticlockwise. At 25 degrees per second, a frame of 0.02 seconds turns
    // the shape by half a degree.
    const float turn = (rotationSide == RotationSide::Left ? -rotationSpeed : rotationSpeed) * Time::Delta();
    // Both bounds are whole turns, so passing from one to the other does not change the picture.
    updatedAngle = CoreModules::Math::Loop(updatedAngle + turn, -360.0f, 360.0f);
}

void CrosshairPreset::DrawElement(Ref<Texture> texture, const Rect& rect, Color color, float outlineAmount,
                                  Color outlineColor, bool visible) {
    if (!visible) {
        return;
    }
    CrosshairPainter& painter = Service<CrosshairPainter>();
    // The outline goes first so that the element covers all but its rim. With an amount of 1, an
    // arm of 3 by 15 gets an outline of 5 by 17. A translucent element lets the outline show
    // through.
    if (outlineAmount > 0.0f) {
        painter.Paint(texture, Grown(rect, outlineAmount), outlineColor);
    }
    painter.Paint(texture, rect, color);
}

void CrosshairPreset::DrawElement(const CrosshairElement& element, float x, float y, float width, float height) {
    // The offsets are added before the painter applies its rotation, so they turn with the shape.
    const Rect rect{x + element.GetXPositionOffset(), y + element.GetYPositionOffset(), width, height};
    DrawElement(element.GetTexture(), rect, element.GetColor(), element.GetOutlineAmount(), element.GetOutlineColor(),
                element.Visible());
}

void CrosshairPreset::DrawElement(const CrosshairElement& element, const Rect& rect) {
    DrawElement(element, rect.x, rect.y, rect.width, rect.height);
}

void GunCrosshairPreset::Describe(TypeBuilder<GunCrosshairPreset>& type) {
    type.Base<CrosshairPreset>()
        .Field("upElement", &GunCrosshairPreset::upElement)
        .Field("downElement", &GunCrosshairPreset::downElement)
        .Field("leftElement", &GunCrosshairPreset::leftElement)
        .Field("rightElement", &GunCrosshairPreset::rightElement)
        .Field("centerPoint", &GunCrosshairPreset::centerPoint);
}

void GunCrosshairPreset::Initialize(Controller player) {
    CrosshairPreset::Initialize(player);
    // Textures that are already set are kept. The others all point to the one that `plain` owns,
    // so it must live as long as the elements are painted.
    for (CrosshairElement* element : {&upElement, &downElement, &leftElement, &rightElement, &centerPoint}) {
        if (!element->GetTexture()) {
            element->SetTexture(plain.get());
        }
    }
}

void GunCrosshairPreset::OnElementsGUI(float spread) {
    DrawElement(upElement, ArmRect(upElement, {0.0f, -1.0f}, spread));
    DrawElement(downElement, ArmRect(downElement, {0.0f, 1.0f}, spread));
    DrawElement(leftElement, ArmRect(leftElement, {-1.0f, 0.0f}, spread));
    DrawElement(rightElement, ArmRect(rightElement, {1.0f, 0.0f}, spread));
    DrawElement(centerPoint, Centred(SizeOf(centerPoint)));
}

void ShotgunCrosshairPreset::Describe(TypeBuilder<ShotgunCrosshairPreset>& type) {
    type.Base<CrosshairPreset>().Field("element", &ShotgunCrosshairPreset::element);
}

// The size is centred after the spread is added, so the picture grows evenly on all sides. At the
// default size of 0 it measures just the spread.
void ShotgunCrosshairPreset::OnElementsGUI(float spread) {
    DrawElement(element, Centred(SizeOf(element) + spread));
}

} // namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair
