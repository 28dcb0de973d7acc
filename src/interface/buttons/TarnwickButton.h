#pragma once

#include "core/routines/CoroutineObject.h"
#include "engine/ui/widgets/Widget.h"

namespace TarnwickFPSRuntime::UIModules::UIElements {

/// A button whose subclasses can act just before and after its calls.
class TarnwickButton : public engine::Widget {
public:
    static void Describe(engine::TypeBuilder<TarnwickButton>& type);

    /// Does nothing unless it is enabled and interactable.
    void Press();
    void OnPointerClick(const engine::UiPointer& /*pointer*/) override { Press(); }
    /// Presses, and looks pressed for a moment.
    void OnSubmit() override;

protected:
    virtual void OnBeforeClick() {}
    virtual void OnAfterClick() {}

private:
    engine::Routine ShowPress();

    engine::BoundEvent<> onClick;
    CoreModules::CoroutineObject<> coroutineObject{this};
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements
