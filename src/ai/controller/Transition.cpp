#include "ai/controller/Transition.h"

#include "ai/Lists.h"

using namespace engine;

namespace TarnwickFPSRuntime::AIModules::Transitions {

void Transition::Describe(TypeBuilder<Transition>& type) {
    type.Field("targetBehaviour", &Transition::targetBehaviour)
        .Field("conditions", &Transition::conditions)
        .Field("mute", &Transition::mute);
}

bool Transition::IsComplete() {
    return !mute && std::ranges::all_of(conditions, [](const auto& condition) {
        return !condition || condition->IsMuted() || condition->IsExecuted();
    });
}

bool Transition::RemoveCondition(const Condition& condition) {
    return EraseFirst(conditions, [&](const auto& entry) { return entry.get() == &condition; });
}

void Transition::RemoveCondition(int index) {
    EraseAt(conditions, index);
}

} // namespace TarnwickFPSRuntime::AIModules::Transitions
