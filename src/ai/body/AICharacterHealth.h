#pragma once

#include "characters/health/CharacterHealth.h"

namespace TarnwickFPSRuntime::AIModules {

class AIController;

/// A health that puts the character's controller to sleep in its death hook, and wakes it on revival.
class AICharacterHealth : public SystemModules::CharacterHealth {
public:
    static void Describe(engine::TypeBuilder<AICharacterHealth>& type);

protected:
    void OnCreate() override;
    void OnDead() override;
    void OnRevive() override;

private:
    engine::Ref<AIController> controller;
};

} // namespace TarnwickFPSRuntime::AIModules
