#pragma once

#include "engine/ui/UiRect.h"
#include "interface/crosshairs/CrosshairModel.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::Crosshair {

class ICrosshairPreset {
public:
    virtual ~ICrosshairPreset() = default;
    virtual void DrawElements(float spread) = 0;
};

/// A shape made of interface elements. Its spread is in canvas units.
class CrosshairPreset : public CrosshairPresetBase, public ICrosshairPreset {
public:
    /// Shows it at that spread, or hides it if the player's state says so.
    void DrawElements(float spread) override;
    virtual void SetVisibility(bool visible) = 0;

protected:
    virtual void OnElementsUI(float spread) = 0;
};

/// Four arms, each of which moves outwards by the spread.
class GunCrosshairPreset final : public CrosshairPreset {
public:
    static void Describe(engine::TypeBuilder<GunCrosshairPreset>& type);

    void Initialize(Controller player) override;
    void SetVisibility(bool visible) override;

private:
    void OnElementsUI(float spread) override;
    auto Arms() const { return std::array{upElement, downElement, leftElement, rightElement}; }

    engine::Ref<engine::UiRect> upElement;
    engine::Ref<engine::UiRect> downElement;
    engine::Ref<engine::UiRect> leftElement;
    engine::Ref<engine::UiRect> rightElement;

    std::array<engine::Vec2, 4> originalPositions; ///< In the order of `Arms`.
};

/// One element, which grows by the spread.
class ShotgunCrosshairPreset final : public CrosshairPreset {
public:
    static void Describe(engine::TypeBuilder<ShotgunCrosshairPreset>& type);

    void Initialize(Controller player) override;
    void SetVisibility(bool visible) override { element->GetObject().SetActive(visible); }

private:
    void OnElementsUI(float spread) override { element->SetSize(originalSizeDelta + spread); }

    engine::Ref<engine::UiRect> element;

    engine::Vec2 originalSizeDelta;
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::Crosshair
