/*
 * Carries one behaviour through its life: the controller's calls are passed on to the transitions,
 * the bound events and the hooks, and a complete transition sends a switch request back to the
 * controller. RegisterBehaviour must come before Internal_CheckTrasition, which uses the owner
 * without a test.
 */
#include "ai/controller/AIBehaviour.h"

#include "ai/Lists.h"
#include "ai/controller/AIController.h"

using namespace engine;

namespace TarnwickFPSRuntime::AIModules::Behaviour {

using Transitions::Transition;

void AIBehaviour::Describe(TypeBuilder<AIBehaviour>& type) {
    type.Field("onEnableEvent", &AIBehaviour::onEnableEvent)
        .Field("onDisableEvent", &AIBehaviour::onDisableEvent)
        .Field("transitions", &AIBehaviour::transitions);
}

bool AIBehaviour::RemoveTransition(const Transition& transition) {
    // Entries are matched by address, so the argument must refer into this list; an equal copy
    // removes nothing.
    return EraseFirst(transitions, [&](const Transition& entry) { return &entry == &transition; });
}

void AIBehaviour::RemoveTransition(int index) {
    EraseAt(transitions, index);
}

void AIBehaviour::RegisterBehaviour(AIController& controller) {
    // Set before OnInitialize, so that the hook can already reach the controller.
    owner = &controller;
    InitiailzeTrasitions(transitions, controller);
    OnInitialize();
}

void AIBehaviour::InitiailzeTrasitions(TransitionList& list, AIController& controller) {
    for (Transition& transition : list) {
        transition.Internal_Initialization(controller);
    }
}

void AIBehaviour::Internal_EnableBehaviour() {
    std::ranges::for_each(transitions, &Transition::Internal_Enable);
    onEnableEvent.Invoke();
    OnEnable();
}

void AIBehaviour::Internal_DisableBehaviour() {
    std::ranges::for_each(transitions, &Transition::Internal_Disable);
    onDisableEvent.Invoke();
    OnDisable();
}

void AIBehaviour::Internal_ResumeBehaviour(bool isActive) {
    // Conditions of inactive behaviours are resumed too, as they may hold halted routines; only
    // the hook is kept for the active one.
    std::ranges::for_each(transitions, &Transition::Internal_Resume);
    if (isActive) {
        OnResume();
    }
}

void AIBehaviour::Internal_CheckTrasition() {
    // By index: a switch runs bound events, which may change the list.
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        if (transitions[i].IsComplete()) {
            owner->SwitchBehaviour(transitions[i].GetTargetBehaviour());
        }
    }
}

void AIIdleBehaviour::Describe(TypeBuilder<AIIdleBehaviour>& type) {
    type.Base<AIBehaviour>().With(AIBehaviourMenuAttribute("Idle", "Idle", true));
}

} // namespace TarnwickFPSRuntime::AIModules::Behaviour
