#pragma once

#include "interface/transitions/Transition.h"

namespace TarnwickFPSRuntime::UIModules::UIElements {

/// Ends the program, for a button to call.
class QuitButtonHandler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<QuitButtonHandler>& type);

    /// After fading `transition` in, if there is one.
    void QuitGame();
    /// At once.
    void Quit();

private:
    engine::Routine FadeAndQuit();

    engine::Ref<Animation::Transition> transition;
    CoreModules::CoroutineObject<> coroutineObject{this};
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements
