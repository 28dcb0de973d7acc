#pragma once

#include "engine/input/InputFeed.h"
#include "engine/ui/PointerListeners.h"
#include "engine/ui/UiElement.h"

namespace engine {

/// Holds an input control down while its object is pressed, so that actions bound to that control fire. A `Button`
/// beside it supplies the pressed look, but has no say: only a graphic that stops taking touches locks it.
class InputButton final : public UiElement, public PressListener {
public:
    static void Describe(TypeBuilder<InputButton>& type);

    void OnPointerDown(const UiPointer& pointer) override;
    void OnPointerUp(const UiPointer& pointer) override;

private:
    void OnDisable() override;
    void Release();

    std::string control; ///< A control path, as in a binding.
    VirtualButton button;
    std::optional<int> holder;
};

} // namespace engine
