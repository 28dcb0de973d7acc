/*
 * Ties the AI controller to the character's life: death puts it to sleep and revival wakes it.
 * Both hooks run the base class's part first, then use the controller that was looked up once at
 * creation.
 */
#include "ai/body/AICharacterHealth.h"

#include "ai/controller/AIController.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::AIModules {

void AICharacterHealth::Describe(TypeBuilder<AICharacterHealth>& type) {
    type.Base<CharacterHealth>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/AI Modules/FSM/Health/AI Health"))
        .Requires<AIController>();
}

void AICharacterHealth::OnCreate() {
    CharacterHealth::OnCreate();
    controller = GetComponent<AIController>();
}

void AICharacterHealth::OnDead() {
    CharacterHealth::OnDead();
    if (controller) {
        controller->Sleep(true);
    }
}

void AICharacterHealth::OnRevive() {
    CharacterHealth::OnRevive();
    if (controller) {
        controller->Sleep(false);
    }
}

} // namespace TarnwickFPSRuntime::AIModules
