/*
 * Copies a target's rotation onto its own transform in each late update. The target is the
 * assigned reference, or else an object found by tag: once on creation, then through a coroutine
 * that the late update starts while the reference is empty.
 */
#include "interface/effects/UIBillboardEffect.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements {

void UIBillboardEffect::Describe(TypeBuilder<UIBillboardEffect>& type) {
    type.Field("target", &UIBillboardEffect::target)
        .Field("targetTag", &UIBillboardEffect::targetTag)
        .Field("targetReference", &UIBillboardEffect::targetReference);
}

void UIBillboardEffect::OnCreate() {
    if (!targetReference) {
        targetReference = FindTagged();
    }
}

void UIBillboardEffect::OnLateUpdate() {
    if (targetReference) {
        GetTransform().SetRotation(targetReference->Rotation());
    } else {
        searchCoroutine.Start(&UIBillboardEffect::SearchTarget);
    }
}

Ref<Transform> UIBillboardEffect::FindTagged() const {
    const Ref<SceneObject> found = FindObjectWithTag(targetTag);
    return found ? &found->GetTransform() : nullptr;
}

Routine UIBillboardEffect::SearchTarget() {
    while (!targetReference) {
        // The result is taken over only after the wait, so a target found at once turns the canvas
        // a second later.
        const Ref<Transform> found = FindTagged();
        co_yield WaitSeconds{1.0f};
        targetReference = found;
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements
