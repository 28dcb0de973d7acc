#pragma once

#include "characters/interaction/LootObject.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Heals a living user. It is offered only to the wounded, but spent at full health too.
class AidKit : public LootObject {
public:
    static void Describe(engine::TypeBuilder<AidKit>& type);

protected:
    void CalculateMessageCode(Activator other, int& messageCode) override;
    bool OnLoot(Activator other) override;

private:
    float healthPoint = 100.0f;
};

} // namespace TarnwickFPSRuntime::SystemModules
