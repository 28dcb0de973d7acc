#pragma once

#include "ai/controller/Transition.h"

namespace TarnwickFPSRuntime::AIModules::Behaviour {

class IBehaviourOwner {
public:
    virtual ~IBehaviourOwner() = default;
    virtual AIController* GetOwner() const = 0;
};

class IBehaviourTransitions {
public:
    virtual ~IBehaviourTransitions() = default;
    virtual void AddTransition(Transitions::Transition transition) = 0;
    /// Takes out that very entry; false if it is not one.
    virtual bool RemoveTransition(const Transitions::Transition& transition) = 0;
};

/// For a behaviour that knows a name for itself. A controller goes by the keys of its dictionary.
class IBehaviourName {
public:
    virtual ~IBehaviourName() = default;
    virtual std::string GetName() const = 0;
};

/// One state of an `AIController`, written in place with its "$type". It is no component: the controller calls its
/// hooks and runs its routines. A bad index throws `std::out_of_range`.
class AIBehaviour : public engine::Object, public IBehaviourOwner, public IBehaviourTransitions {
public:
    using TransitionList = std::vector<Transitions::Transition>;

    static void Describe(engine::TypeBuilder<AIBehaviour>& type);

    AIBehaviour() = default;
    AIBehaviour(const AIBehaviour&) = delete;
    AIBehaviour& operator=(const AIBehaviour&) = delete;

    /// Null until it is registered.
    AIController* GetOwner() const override { return owner; }

    /// One that is added after registration needs its `Internal_Initialization` called.
    void AddTransition(Transitions::Transition transition) override { transitions.push_back(std::move(transition)); }
    bool RemoveTransition(const Transitions::Transition& transition) override;
    void RemoveTransition(int index);
    void ClearTransitions() { transitions.clear(); }
    const TransitionList& GetTransitions() const { return transitions; }
    void SetTransitions(TransitionList value) { transitions = std::move(value); }
    Transitions::Transition& GetTransition(int index) { return transitions.at(index); }
    void SetTransition(int index, Transitions::Transition value) { transitions.at(index) = std::move(value); }
    int GetTransitionCount() const { return static_cast<int>(transitions.size()); }

    // For the controller. Conditions are told first, then the bound event, then the hook.
    void RegisterBehaviour(AIController& controller);
    static void InitiailzeTrasitions(TransitionList& list, AIController& controller);
    void Internal_EnableBehaviour();
    void Internal_DisableBehaviour();
    void Internal_ResumeBehaviour(bool isActive);
    void Internal_UpdateBehaviour() { Update(); }
    /// Takes every complete transition in turn, so the last one decides.
    void Internal_CheckTrasition();

protected:
    /// Once, as the controller is created.
    virtual void OnInitialize() {}
    /// It has become the active behaviour, or its controller wakes. That may come twice without an `OnDisable`.
    virtual void OnEnable() {}
    /// Every frame while it is active.
    virtual void Update() = 0;
    virtual void OnDisable() {}
    /// It is active and the controller has been enabled, perhaps after a deactivation that ended all routines.
    virtual void OnResume() {}

    AIController* owner = nullptr; ///< Owns the behaviour, and so outlives it.

private:
    engine::BoundEvent<> onEnableEvent;
    engine::BoundEvent<> onDisableEvent;
    TransitionList transitions;
};

/// Does nothing, until a transition takes it elsewhere.
class AIIdleBehaviour final : public AIBehaviour {
public:
    static void Describe(engine::TypeBuilder<AIIdleBehaviour>& type);

private:
    void Update() override {}
};

} // namespace TarnwickFPSRuntime::AIModules::Behaviour
