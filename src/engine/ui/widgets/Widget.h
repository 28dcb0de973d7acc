#pragma once

#include "engine/ui/PointerListeners.h"
#include "engine/ui/UiElement.h"

namespace engine {

/// Base of what the player operates. Its whole branch is drawn at `pressedScale` and `pressedTint` while it is pressed,
/// and dimmed while its own switch is off; transforms and colours are left as they are. An override of a hook must call
/// this one's.
class Widget : public UiElement, public PressListener, public HoverListener {
public:
    enum class Look { Normal, Hovered, Pressed, Disabled };

    static void Describe(TypeBuilder<Widget>& type);

    /// Its own switch, stored as "interactable".
    bool IsInteractableSelf() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Switched on, and in no group that is not interactable.
    bool IsInteractable() const;
    /// Whether it should act on a press or a key: it is enabled and interactable.
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }
    /// Whether a pointer is holding it down.
    bool IsHeld() const { return holders > 0; }

    /// Shows a look whatever the pointers do; none returns to the one that they call for.
    void ForceLook(std::optional<Look> look) { forcedLook = look; }
    /// How long a change of look takes, in real seconds.
    float FadeDuration() const { return fadeDuration; }

    void OnPointerDown(const UiPointer& pointer) override;
    void OnPointerUp(const UiPointer& pointer) override;
    void OnPointerEnter(const UiPointer& pointer) override;
    void OnPointerExit(const UiPointer& pointer) override;
    /// Enter was pressed while it had the focus.
    virtual void OnSubmit() {}
    virtual void OnFocusChanged(bool /*focused*/) {}

protected:
    void OnDisable() override;
    void Arrange() override;
    void Affect(UiState& state) const override;

    float pressedScale = 1.0f;
    Color pressedTint{0.86f, 0.86f, 0.86f};
    Color hoveredTint{1.06f, 1.06f, 1.06f};
    Color disabledTint{0.6f, 0.6f, 0.6f};

private:
    Look CurrentLook() const;

    bool interactable = true;
    float fadeDuration = 0.08f;

    int holders = 0;
    int hoverers = 0;
    std::optional<Look> forcedLook;
    float shownScale = 1.0f;
    Color shownTint = Color::White;
    std::int64_t shownFrame = -1; ///< When the look last moved; -1 has it jump to its goal.
};

} // namespace engine
