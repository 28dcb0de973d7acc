#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

class Button : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    Button() { pressedScale = 0.93f; }

    /// Acts as if clicked, provided that it is enabled and interactable.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override { Click(); }

    BoundEvent<> onClick;
    BoundEvent<> onPress; ///< As the finger lands, for prompts that a swipe should dismiss.
    Event<> OnClicked;    ///< After `onClick`.
};

} // namespace engine
