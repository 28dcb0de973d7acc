#pragma once

#include "game_events/ZombieData.h"

namespace Gravelhorn::Scripts {

/// One level. Every asset of this class below "Levels/" is part of the game.
class LevelSo final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<LevelSo>& type);

    engine::Ref<engine::SceneObject> LevelData() const { return levelData; }

    int id = 1;
    int environmentId = 1;                      ///< Counts only if the settings ask for level-based environments.
    int totalEnemy = 0;                         ///< The kills that win the level.
    int reward = 50;                            ///< The flow does not use it: cash is paid by the kill.
    engine::Ref<engine::SceneObject> levelData; ///< The template with the route, triggers, spawners and props.
    std::vector<ZombieData> zombiesData;        ///< The kinds that its spawners draw from.
};

} // namespace Gravelhorn::Scripts
