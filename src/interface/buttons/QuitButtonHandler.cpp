/*
 * Ends the program at once or after a fade; both ways finish in `Quit`, which asks the application
 * to end.
 */
#include "interface/buttons/QuitButtonHandler.h"

#include "engine/frame/Application.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements {

void QuitButtonHandler::Describe(TypeBuilder<QuitButtonHandler>& type) {
    using Self = QuitButtonHandler;
    type.Field("transition", &Self::transition).Method("QuitGame", &Self::QuitGame).Method("Quit", &Self::Quit);
}

void QuitButtonHandler::QuitGame() {
    if (transition) {
        coroutineObject.Start(&QuitButtonHandler::FadeAndQuit, /*force*/ true);
    } else {
        Quit();
    }
}

void QuitButtonHandler::Quit() {
    Application::RequestQuit();
}

Routine QuitButtonHandler::FadeAndQuit() {
    // The request has to wait for the fade, or the program could end before it is seen.
    co_yield transition->WaitForFadeIn();
    Quit();
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements
