#pragma once

#include "engine/ui/widgets/Widget.h"

namespace engine {

/// A switch or check box.
class Toggle final : public Widget {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    Toggle() { pressedScale = 0.95f; }

    bool IsOn() const { return isOn; }
    /// Raises the events if that is a change.
    void SetOn(bool value);

    void OnPointerClick(const UiPointer& pointer) override;
    void OnSubmit() override { SetOn(!isOn); }

    BoundEvent<bool> onValueChanged;
    Event<bool> OnValueChanged;

private:
    void OnEnable() override { Show(); }
    void Show();

    bool isOn = false;
    Ref<SceneObject> whenOn; ///< Active only while it is on.
    Ref<SceneObject> whenOff;
};

} // namespace engine
