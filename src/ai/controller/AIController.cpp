/*
 * Runs a set of named behaviours, at most one of them active. Creation introduces each behaviour
 * to the controller and only then lets `SwitchBehaviour` work; the start behaviour passes through
 * that same method. From then on the active behaviour is updated in `OnUpdate` and its transitions
 * are tested in `OnLateUpdate`. The name and the reference of the active behaviour are changed
 * together, and both outlast a sleep.
 */
#include "ai/controller/AIController.h"

#include "core/attributes/ViewAttributes.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::AIModules {

using Behaviour::AIBehaviour;

void AIController::Describe(TypeBuilder<AIController>& type) {
    type.Field("startBehaviour", &AIController::startBehaviour)
        .With(ValueDropdownAttribute("GetBehaviourNames"))
        .Field("behaviours", &AIController::behaviours)
        .Method("SwitchBehaviour", &AIController::SwitchBehaviour)
        .Method("Sleep", &AIController::Sleep);
}

AIController::AIController() {
    // The key equals the default of `startBehaviour`, so a controller without any data still has a
    // state to start in.
    behaviours.Add("Idle", std::make_unique<Behaviour::AIIdleBehaviour>());
}

void AIController::OnCreate() {
    for (const Ref<AIBehaviour>& behaviour : GetBehaviours()) {
        behaviour->RegisterBehaviour(*this);
    }
    // Set last, so a switch requested while behaviours are still being registered is ignored.
    registered = true;
}

void AIController::OnEnable() {
    for (const Ref<AIBehaviour>& behaviour : GetBehaviours()) {
        // All are told, but only the active one gets true. While none is active, each gets false,
        // since `GetBehaviours` leaves out empty entries.
        behaviour->Internal_ResumeBehaviour(behaviour == activeBehaviour);
    }
}

void AIController::OnUpdate() {
    if (activeBehaviour) {
        activeBehaviour->Internal_UpdateBehaviour();
    }
}

void AIController::OnLateUpdate() {
    if (activeBehaviour) {
        activeBehaviour->Internal_CheckTrasition();
    }
}

void AIController::SwitchBehaviour(const std::string& name) {
    Ref<AIBehaviour> next;
    if (!registered || !TryGetBehaviour(name, next)) {
        return;
    }
    std::string nextName = name; // The bound events below may change the text that `name` refers to.
    if (activeBehaviour) {
        activeBehaviour->Internal_DisableBehaviour();
    }
    // Name and reference change after the old behaviour is disabled and before the new one is
    // enabled, so code that runs on enabling already sees the new state.
    activeBehaviourName = std::move(nextName);
    activeBehaviour = next;
    next->Internal_EnableBehaviour();
}

void AIController::Sleep(bool value) {
    if (activeBehaviour && value) {
        activeBehaviour->Internal_DisableBehaviour();
    } else if (activeBehaviour) {
        activeBehaviour->Internal_EnableBehaviour();
    }
    SetEnabled(!value);
}

bool AIController::TryGetBehaviour(std::string_view name, Ref<AIBehaviour>& behaviour) const {
    const auto* entry = behaviours.Find(name);
    // A name whose entry holds no behaviour counts as unknown.
    behaviour = entry != nullptr ? entry->get() : nullptr;
    return behaviour != nullptr;
}

std::vector<std::string> AIController::GetBehaviourNames() const {
    std::vector<std::string> names;
    for (const auto& [name, behaviour] : behaviours) {
        if (behaviour) {
            names.push_back(name);
        }
    }
    return names;
}

std::vector<Ref<AIBehaviour>> AIController::GetBehaviours() const {
    std::vector<Ref<AIBehaviour>> all;
    for (const auto& behaviour : behaviours.Values()) {
        if (behaviour) {
            all.emplace_back(behaviour.get());
        }
    }
    return all;
}

} // namespace TarnwickFPSRuntime::AIModules
