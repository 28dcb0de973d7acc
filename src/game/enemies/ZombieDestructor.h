#pragma once

#include "engine/physics/Contacts.h"

namespace Gravelhorn::Scripts {

/// A trigger that silently removes the zombies that reach it and counts them as killed. It rests during a boss fight.
class ZombieDestructor final : public engine::Component, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Gravelhorn::Scripts
