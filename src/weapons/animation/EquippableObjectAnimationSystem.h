#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules {

class IEquippableAnimation {
public:
    virtual ~IEquippableAnimation() = default;
    /// The object is being taken out.
    virtual void PlayPullAnimation() = 0;
    /// It is being put away.
    virtual void PlayPushAnimation() = 0;
};

/// How the inventory animates a first-person object, and keeps it from acting while it is taken out or put away.
class EquippableObjectAnimationSystem : public engine::Component, public IEquippableAnimation {
public:
    using Behaviours = std::vector<engine::Ref<engine::Component>>;

    static void Describe(engine::TypeBuilder<EquippableObjectAnimationSystem>& type);

    void EnableBehaviours() { SwitchBehaviours(true); }
    void DisableBehaviours() { SwitchBehaviours(false); }
    const Behaviours& GetAllBehaviours() const { return behaviours; }
    void SetBehavioursRange(Behaviours value) { behaviours = std::move(value); }

private:
    void SwitchBehaviours(bool on);

    Behaviours behaviours; ///< Off during both animations: usually the shooting and reload systems.
};

} // namespace TarnwickFPSRuntime::SystemModules
