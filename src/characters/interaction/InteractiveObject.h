#pragma once

#include "core/routines/CoroutineObject.h"
#include "engine/input/InputAction.h"
#include "engine/physics/Contacts.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Something that the player uses by walking into it, or by looking at it and pressing an input. While it is looked at
/// it works out a message code, by which the interface picks a prompt.
class InteractiveObject : public engine::Component, public engine::ContactListener {
public:
    enum class InvokeType { Viewer, Trigger };
    friend engine::EnumNames NamesOf(InvokeType) { return "Viewer Trigger"; }

    using Activator = engine::Ref<engine::Transform>;

    static void Describe(engine::TypeBuilder<InteractiveObject>& type);

    /// After a use that took place.
    engine::Event<Activator> OnExecutedCallback;
    /// With the message code, after its first `OnCalculateMessageCodeCallback`.
    engine::Event<Activator, int> OnBecomeActiveCallback;
    engine::Event<> OnBecomeInactiveCallback;
    engine::Event<Activator, int> OnCalculateMessageCodeCallback;

    // For the viewer: whether `other` is looking at it. Disabling the object ends that too.
    bool IsActive() const { return isActive; }
    void Activate(Activator other);
    void Diactivate();

    /// While false, neither way of using it works.
    void Interactable(bool value) { interactable = value; }
    /// The action that `inputPath` names, from creation on.
    engine::Ref<engine::InputAction> InputAction() const { return inputAction; }

    InvokeType GetInvokeType() const { return invokeType; }
    void SetInvokeType(InvokeType value) { invokeType = value; }
    const std::string& GetInputPath() const { return inputPath; }
    engine::LayerMask GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(engine::LayerMask value) { cullingLayer = value; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // An override calls these first.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// 0 is nothing to offer.
    virtual void CalculateMessageCode(Activator /*other*/, int& messageCode) { messageCode = 0; }
    /// Performs the use; false if nothing came of it.
    virtual bool Execute(Activator other) = 0;
    int GetMessageCode() const { return storedMessageCode; }

private:
    void OnInputAction();
    void Use(Activator other);
    void UpdateMessageCode();
    engine::Routine RefreshMessage();

    InvokeType invokeType = InvokeType::Trigger;
    std::string inputPath; ///< Must name an action, whatever the invoke type.
    bool interactable = true;
    bool refreshMessage = true;        ///< Works the code out again and again while active.
    float refreshMessageRate = 0.15f;  ///< Seconds.
    engine::LayerMask cullingLayer{1}; ///< Whose colliders may use a `Trigger` object.

    int storedMessageCode = 0;
    bool isActive = false;
    Activator activator;
    engine::Ref<engine::InputAction> inputAction;
    CoreModules::CoroutineObject<> coroutineObject{this};
};

} // namespace TarnwickFPSRuntime::SystemModules
