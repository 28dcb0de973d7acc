/*
 * Runs the two ways of using an object, and the message code shown before a use. A trigger touch
 * or the input action both end in `Use`, which asks the derived `Execute` and announces only a
 * success. Separately, `Activate` and `Diactivate` track who is looking, and a routine renews the
 * code meanwhile. The input counts only during that time.
 */
#include "characters/interaction/InteractiveObject.h"

#include "core/input/InputReceiver.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void InteractiveObject::Describe(TypeBuilder<InteractiveObject>& type) {
    using Self = InteractiveObject;
    type.Field("invokeType", &Self::invokeType)
        .Field("inputPath", &Self::inputPath)
        .Field("interactable", &Self::interactable)
        .Field("refreshMessage", &Self::refreshMessage)
        .Field("refreshMessageRate", &Self::refreshMessageRate)
        .Field("cullingLayer", &Self::cullingLayer)
        .Method("Interactable", &Self::Interactable)
        .Event("OnExecutedCallback", &Self::OnExecutedCallback)
        .Event("OnBecomeActiveCallback", &Self::OnBecomeActiveCallback)
        .Event("OnBecomeInactiveCallback", &Self::OnBecomeInactiveCallback)
        .Event("OnCalculateMessageCodeCallback", &Self::OnCalculateMessageCodeCallback);
}

void InteractiveObject::OnCreate() {
    // Looked up here because `OnEnable` subscribes to the result; without an action the object
    // still works as a trigger.
    inputAction = CoreModules::InputReceiver::Asset()->FindAction(inputPath);
    if (!inputAction) {
        Log::Error("{}: there is no input action '{}'", DebugName(), inputPath);
    }
}

void InteractiveObject::OnEnable() {
    if (inputAction) {
        inputAction->OnPerformed.Add(this, &InteractiveObject::OnInputAction);
    }
}

void InteractiveObject::OnDisable() {
    if (inputAction) {
        inputAction->OnPerformed.Remove(this, &InteractiveObject::OnInputAction);
    }
    // Ends the viewing as well, so the message routine stops and listeners hear of it.
    Diactivate();
}

void InteractiveObject::Activate(Activator other) {
    // The viewer calls this every frame; returning here keeps the event to one per activation and
    // leaves the routine running.
    if (isActive && activator == other) {
        return;
    }
    activator = other;
    isActive = true;
    if (refreshMessage) {
        // Forced, so that a new activator restarts a routine still running for the previous one.
        // It runs to its first wait at once, which makes the code current for the event below.
        coroutineObject.Start(&InteractiveObject::RefreshMessage, /*force*/ true);
    } else {
        UpdateMessageCode();
    }
    OnBecomeActiveCallback.Raise(activator, storedMessageCode);
}

void InteractiveObject::Diactivate() {
    if (isActive) {
        // State is cleared before the event, so listeners already see the object as inactive.
        activator = nullptr;
        isActive = false;
        coroutineObject.Stop();
        OnBecomeInactiveCallback.Raise();
    }
}

void InteractiveObject::OnTriggerEnter(Collider& other) {
    if (invokeType == InvokeType::Trigger && cullingLayer.Has(other.GetObject().Layer())) {
        Use(other.GetTransform());
    }
}

void InteractiveObject::OnInputAction() {
    // `activator` is checked as well, since it may have been destroyed while still looking.
    if (invokeType == InvokeType::Viewer && isActive && activator) {
        Use(activator);
    }
}

void InteractiveObject::Use(Activator other) {
    if (interactable && Execute(other)) {
        OnExecutedCallback.Raise(other);
    }
}

void InteractiveObject::UpdateMessageCode() {
    CalculateMessageCode(activator, storedMessageCode);
    OnCalculateMessageCodeCallback.Raise(activator, storedMessageCode);
}

Routine InteractiveObject::RefreshMessage() {
    // Ends by itself if the activator is destroyed.
    while (isActive && activator) {
        UpdateMessageCode();
        co_yield WaitSeconds{refreshMessageRate};
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
