#pragma once

#include "engine/physics/Contacts.h"

namespace Gravelhorn::Scripts {

/// A zombie's blow: hurts the player each time they enter its trigger, and loses the level if that is lethal.
class PlayerAttackTrigger final : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<PlayerAttackTrigger>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    /// Forgets a lethal blow.
    void Reset() { performedAction = false; }

private:
    float damageAmount = 10.0f;
    bool performedAction = false; ///< Its last blow was lethal. It strikes a dead player only once.
};

} // namespace Gravelhorn::Scripts
