#pragma once

#include "engine/input/InputControl.h"
#include "engine/ui/UiElement.h"

namespace engine {

/// Lets keys tap its object. The tap is a real one, so it does nothing while the object is hidden or covered.
class Shortcut final : public UiElement {
public:
    static void Describe(TypeBuilder<Shortcut>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<std::string> keys; ///< Control paths, as in a binding.
    std::vector<InputControl> controls;
};

} // namespace engine
