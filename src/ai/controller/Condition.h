#pragma once

#include "ai/controller/Catalogue.h"
#include "core/attributes/PainterAttributes.h"

namespace TarnwickFPSRuntime::AIModules {
class AIController;
}

namespace TarnwickFPSRuntime::AIModules::Conditions {

class ICondition {
public:
    virtual ~ICondition() = default;
    /// Whether it holds now.
    virtual bool IsExecuted() = 0;
};

class IConditionMute {
public:
    virtual ~IConditionMute() = default;
    virtual bool IsMuted() const = 0;
};

/// One test of a transition, written in place with its "$type".
class Condition : public engine::Object, public ICondition, public IConditionMute {
public:
    static void Describe(engine::TypeBuilder<Condition>& type) {
        type.Field("mute", &Condition::mute).With(CoreModules::OrderAttribute(1));
    }

    bool IsMuted() const override { return mute; }
    void Mute(bool value) { mute = value; }

    // For its transition.
    void Internal_Initialize(AIController& controller) {
        owner = &controller;
        OnInitialize(controller);
    }
    void Internal_Enable() { OnEnable(); }
    void Internal_Disable() { OnDisable(); }
    void Internal_Resume() { OnResume(); }

protected:
    /// Once, as the controller is created.
    virtual void OnInitialize(AIController& /*controller*/) {}
    // With its behaviour.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// The controller has been enabled, perhaps after a deactivation that ended all routines. Every condition is told.
    virtual void OnResume() {}

    AIController* owner = nullptr; ///< Owns the condition, and so outlives it.

private:
    bool mute = false; ///< A muted condition is not asked.
};

} // namespace TarnwickFPSRuntime::AIModules::Conditions
