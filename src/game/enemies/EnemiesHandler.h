#pragma once

#include "engine/Engine.h"

namespace Gravelhorn::Scripts {

/// A tool for laying out a level, on the parent of zombies that are placed by hand.
class EnemiesHandler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EnemiesHandler>& type);

    /// Gives each zombie its place among all the children, from 1, as its id.
    void AssignEnemyIds();
};

} // namespace Gravelhorn::Scripts
