/*
 * Connects the engine's component callbacks to a behaviour tree. Creation clones and initialises
 * the shared asset, and the callbacks then go through TickAt, which ticks the clone only at the
 * moment that its call type names.
 */
#include "ai/tree/BehaviourTreeRunner.h"

#include "core/attributes/LayoutAttributes.h"
#include "core/attributes/ValidatorAttributes.h"
#include "engine/types/MenuAttributes.h"

namespace TarnwickFPSRuntime::AIModules {

void BehaviourTreeRunner::Describe(engine::TypeBuilder<BehaviourTreeRunner>& type) {
    type.With(engine::ComponentMenuAttribute("Tarnwick FPS Engine/AI Modules/Behaviour Tree/Behaviour Tree Runner"))
        .Field("sharedBehaviourTree", &BehaviourTreeRunner::sharedBehaviourTree)
        .With(CoreModules::LabelAttribute("Behaviour Tree"))
        .With(CoreModules::NotNullAttribute());
}

void BehaviourTreeRunner::OnCreate() {
    behaviourTree = sharedBehaviourTree ? sharedBehaviourTree->Clone() : nullptr;
    if (behaviourTree) {
        behaviourTree->Initialize(*this);
    }
    TickAt(Tree::CallType::Awake);
}

void BehaviourTreeRunner::OnDisable() {
    // The abort comes before the tick, so a tree meant for OnDisable starts from reset nodes and
    // is not reset straight after its tick.
    if (behaviourTree) {
        behaviourTree->Abort();
    }
    TickAt(Tree::CallType::OnDisable);
}

void BehaviourTreeRunner::TickAt(Tree::CallType moment) {
    if (behaviourTree && behaviourTree->GetCallType() == moment) {
        behaviourTree->Update();
    }
}

} // namespace TarnwickFPSRuntime::AIModules
