#pragma once

#include "engine/ui/widgets/Widget.h"

namespace engine {

class Button : public Widget {
public:
    static void Describe(TypeBuilder<Button>& type);

    Button() { pressedScale = 0.93f; }

    /// Acts as if clicked, provided that it is enabled and interactable.
    void Click();

    void OnPointerDown(const UiPointer& pointer) override;
    void OnPointerClick(const UiPointer& pointer) override;
    void OnSubmit() override { Click(); }

    BoundEvent<> onClick;
    BoundEvent<> onPress; ///< As the finger lands, for prompts that a swipe should dismiss.
    Event<> OnClicked;    ///< After `onClick`.
};

} // namespace engine
