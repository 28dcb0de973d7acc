/*
 * Drives an image's fill from an input action's start and cancel events. Filling and draining
 * share one coroutine object, so each forces the other out, and elapsedTime and storedTime carry
 * the progress between them. Enabling clears the state before it subscribes.
 */
#include "interface/hud/LongPressImageFill.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

void LongPressImageFill::Describe(TypeBuilder<LongPressImageFill>& type) {
    type.Base<ImageReader>()
        .Field("interactiveObject", &LongPressImageFill::interactiveObject)
        .Method("ClearFillForce", &LongPressImageFill::ClearFillForce);
}

void LongPressImageFill::OnEnable() {
    ClearFillForce();
    heard = interactiveObject;
    heard->OnBecomeInactiveCallback.Add(this, &LongPressImageFill::ClearFillForce);
    // Kept so that OnDisable unsubscribes from the very action subscribed to here.
    action = heard->InputAction();
    action->OnStarted.Add(this, &LongPressImageFill::OnLootHoldAction);
    action->OnCanceled.Add(this, &LongPressImageFill::OnLootHoldAction);
}

void LongPressImageFill::OnDisable() {
    if (heard) {
        heard->OnBecomeInactiveCallback.RemoveAll(this);
    }
    if (action) {
        action->OnStarted.RemoveAll(this);
        action->OnCanceled.RemoveAll(this);
    }
}

void LongPressImageFill::OnLootHoldAction(const InputContext& context) {
    if (context.phase == InputPhase::Started && context.action.HoldTime() > 0.0f) {
        fillImageCoroutine.Start(&LongPressImageFill::FillImage, context.action.HoldTime(), /*force*/ true);
    } else if (context.phase == InputPhase::Canceled) {
        // The drain lasts as long as the fill had run: released 0.6 seconds into a hold of 2, it
        // takes 0.6 seconds.
        fillImageCoroutine.Start(&LongPressImageFill::ClearFill, elapsedTime, /*force*/ true);
    }
}

void LongPressImageFill::ClearFillForce() {
    // Stopped first, so that no running routine writes over the cleared values.
    fillImageCoroutine.Stop();
    elapsedTime = storedTime = 0.0f;
    imageComponent->SetFillAmount(0.0f);
}

Routine LongPressImageFill::FillImage(float duration) {
    // Resumes from what a drain left: with 0.4 of 2 seconds stored, the first amount is 0.2.
    for (float time = storedTime; time < duration;) {
        imageComponent->SetFillAmount(time / duration);
        time += Time::Delta();
        elapsedTime = time;
        co_yield NextFrame{};
    }
    storedTime = 0.0f;
}

Routine LongPressImageFill::ClearFill(float duration) {
    const float from = imageComponent->FillAmount();
    for (float time = 0.0f; time < duration;) {
        imageComponent->SetFillAmount(Lerp(from, 0.0f, time / duration));
        time += Time::Delta();
        // The drain time left is where the next fill starts; the clamp keeps a long last frame
        // from storing a negative time.
        storedTime = std::max(duration - time, 0.0f);
        co_yield NextFrame{};
    }
    // The loop's last write comes before the time is up, so the image is emptied here.
    imageComponent->SetFillAmount(0.0f);
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
