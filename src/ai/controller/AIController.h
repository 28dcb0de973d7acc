#pragma once

#include "ai/controller/AIBehaviour.h"
#include "ai/controller/ControllerInterfaces.h"
#include "core/collections/SerializableDictionary.h"
#include "core/contracts/IAgentStats.h"

namespace TarnwickFPSRuntime::AIModules {

/// A state machine of named behaviours. The active one is updated every frame, and its transitions are tested late in
/// the frame. A subclass supplies the movement.
class AIController : public engine::Component,
                     public IControllerVelocity,
                     public IControllerOrientation,
                     public IControllerDestination,
                     public IControllerMovement,
                     public IBehaviourCollections,
                     public CoreModules::IAgentStats {
public:
    using Behaviours = CoreModules::SerializableDictionary<std::string, std::unique_ptr<Behaviour::AIBehaviour>>;

    static void Describe(engine::TypeBuilder<AIController>& type);

    AIController();

    /// Disables the active behaviour and enables this one, even if they are the same. An unknown name does nothing, and
    /// so does any name before the controller's creation.
    void SwitchBehaviour(const std::string& name);
    /// Disables the active behaviour and the controller, or enables them again.
    virtual void Sleep(bool value);

    /// Empties `behaviour` for an unknown name.
    bool TryGetBehaviour(std::string_view name, engine::Ref<Behaviour::AIBehaviour>& behaviour) const;
    std::vector<std::string> GetBehaviourNames() const override;
    std::vector<engine::Ref<Behaviour::AIBehaviour>> GetBehaviours() const override;
    const std::string& GetStartBehaviour() const { return startBehaviour; }
    void SetStartBehaviour(std::string value) { startBehaviour = std::move(value); }
    /// Its name; empty while there is none.
    const std::string& GetActiveBehaviour() const { return activeBehaviourName; }
    CoreModules::AgentStats GetAgentStats() const override { return {GetVelocity(), activeBehaviourName}; }

protected:
    /// An override calls this last: behaviours may use the movement as they are registered.
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { SwitchBehaviour(startBehaviour); }
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    std::string startBehaviour = "Idle";
    Behaviours behaviours; ///< By default, one `AIIdleBehaviour` named "Idle".

    std::string activeBehaviourName;
    engine::Ref<Behaviour::AIBehaviour> activeBehaviour;
    bool registered = false; ///< Until the behaviours know their owner, none can be switched to.
};

} // namespace TarnwickFPSRuntime::AIModules
