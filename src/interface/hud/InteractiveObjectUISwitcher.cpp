/*
 * While enabled, listens to an interactive object and shows the elements of the state that matches
 * its message code. One callback switches the prompt and the other hides all states. Both keep
 * lastMessageCode in step, so that a repeated code returns early and a hidden prompt can show
 * again.
 */
#include "interface/hud/InteractiveObjectUISwitcher.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

void InteractiveObjectUISwitcher::StateElements::Describe(TypeBuilder<StateElements>& type) {
    type.Field("messageCode", &StateElements::messageCode).Field("elements", &StateElements::elements);
}

void InteractiveObjectUISwitcher::StateElements::SetActive(bool value) const {
    for (const Ref<UiRect>& element : elements) {
        element->GetObject().SetActive(value);
    }
}

void InteractiveObjectUISwitcher::Describe(TypeBuilder<InteractiveObjectUISwitcher>& type) {
    using Self = InteractiveObjectUISwitcher;
    type.Field("interactiveObject", &Self::interactiveObject)
        .Field("states", &Self::states)
        .Method("DisableUIElements", &Self::DisableUIElements);
}

void InteractiveObjectUISwitcher::OnEnable() {
    // The setter may replace interactiveObject while this is enabled, so the object subscribed to
    // is kept apart for OnDisable to unsubscribe from.
    heard = interactiveObject;
    heard->OnCalculateMessageCodeCallback.Add(this, &InteractiveObjectUISwitcher::UpdateUIElements);
    heard->OnBecomeInactiveCallback.Add(this, &InteractiveObjectUISwitcher::DisableUIElements);
    // A pickup that was put away while looked at would come back with its prompt showing.
    if (lastMessageCode && !heard->IsActive()) {
        DisableUIElements();
    }
}

void InteractiveObjectUISwitcher::OnDisable() {
    if (heard) {
        heard->OnCalculateMessageCodeCallback.RemoveAll(this);
        heard->OnBecomeInactiveCallback.RemoveAll(this);
    }
}

void InteractiveObjectUISwitcher::UpdateUIElements(Ref<Transform> /*other*/, int messageCode) {
    // An empty optional equals no code, so the first call after a hide goes through even for code
    // 0.
    if (lastMessageCode == messageCode) {
        return;
    }
    const StateElements* match = nullptr;
    for (const StateElements& state : states) {
        if (state.GetMessageCode() == messageCode) {
            match = &state;
        } else {
            state.DisableElements();
        }
    }
    // Showing waits until the loop has hidden the other states; otherwise an element shared with a
    // later state would be switched off again.
    if (match != nullptr) {
        match->EnableElements();
    }
    // Noted even without a match, so an unknown code hides the states once and then returns early.
    lastMessageCode = messageCode;
}

void InteractiveObjectUISwitcher::DisableUIElements() {
    for (const StateElements& state : states) {
        state.DisableElements();
    }
    lastMessageCode.reset();
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
