#pragma once

#include "engine/Engine.h"

namespace Gravelhorn::Scripts {

/// One kind of zombie that a level's spawners draw from.
struct ZombieData {
    static void Describe(engine::TypeBuilder<ZombieData>& type) {
        type.Field("health", &ZombieData::health).Field("prefab", &ZombieData::prefab);
    }

    float health = 0.0f;
    engine::Ref<engine::SceneObject> prefab; ///< A template whose root carries an `EnemyController`.
};

} // namespace Gravelhorn::Scripts
