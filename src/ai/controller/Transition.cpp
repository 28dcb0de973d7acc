/*
 * Decides whether a behaviour may give way to its target by asking the transition's conditions,
 * and removes conditions from that list.
 */
#include "ai/controller/Transition.h"

#include "ai/Lists.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/attributes/ViewAttributes.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::AIModules::Transitions {

void Transition::Describe(TypeBuilder<Transition>& type) {
    type.Field("targetBehaviour", &Transition::targetBehaviour)
        .With(NotEmptyAttribute())
        .Field("conditions", &Transition::conditions)
        .With(DropdownReferenceAttribute())
        .Field("mute", &Transition::mute);
}

bool Transition::IsComplete() {
    return !mute && std::ranges::all_of(conditions, [](const auto& condition) {
        // Empty and muted entries count as passed: of a muted, a true and a false condition, only
        // the last one blocks the transition.
        return !condition || condition->IsMuted() || condition->IsExecuted();
    });
}

bool Transition::RemoveCondition(const Condition& condition) {
    // Compares addresses, so another condition of the same class and settings is not mistaken for
    // this one.
    return EraseFirst(conditions, [&](const auto& entry) { return entry.get() == &condition; });
}

void Transition::RemoveCondition(int index) {
    EraseAt(conditions, index);
}

} // namespace TarnwickFPSRuntime::AIModules::Transitions
