#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

class Graphic;
struct UiState;

/// Base of the components that sit on a `UiRect`, which is added if it is missing.
class UiElement : public Component {
public:
    static void Describe(TypeBuilder<UiElement>& type);

    UiRect& GetRect() const;

protected:
    /// Runs at each pass of a layout while enabled, after the children's. It may move and resize, but not change the
    /// hierarchy.
    virtual void Arrange() {}
    /// Changes how this object and its descendants are drawn and touched.
    virtual void Affect(UiState& /*state*/) const {}

    /// Resizes these sides of the rectangle, except any that a layout decides.
    void FitRect(Fit sides, Vec2 size) const;

    /// Stores a value and notes in `changed` whether it differed.
    template <class T>
    static void Assign(T& field, const T& value, bool& changed) {
        if (!(field == value)) {
            field = value;
            changed = true;
        }
    }

private:
    friend class UiTree;

    virtual Graphic* AsGraphic() { return nullptr; }

    mutable Ref<UiRect> ownRect;
};

/// Fades, locks or lets touches through a whole branch of the interface.
class UiGroup final : public UiElement {
public:
    static void Describe(TypeBuilder<UiGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Whether the widgets in it answer.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Without this, touches pass through to what lies behind.
    bool BlocksTouches() const { return blocksTouches; }
    void SetBlocksTouches(bool value) { blocksTouches = value; }

private:
    void Affect(UiState& state) const override;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksTouches = true;
};

/// Cuts off the drawing and touching of its branch at its own rectangle.
class ClipArea : public UiElement {
protected:
    void Affect(UiState& state) const override;
};

} // namespace engine
