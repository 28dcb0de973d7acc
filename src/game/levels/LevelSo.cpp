/*
 * Registers the level asset's fields with the type builder under string names, so that a level is
 * plain data without behaviour here.
 */
#include "game/levels/LevelSo.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void LevelSo::Describe(TypeBuilder<LevelSo>& type) {
    type.Field("id", &LevelSo::id)
        .Field("environmentId", &LevelSo::environmentId)
        .Field("totalEnemy", &LevelSo::totalEnemy)
        .Field("reward", &LevelSo::reward)
        .Field("levelData", &LevelSo::levelData)
        .Field("zombiesData", &LevelSo::zombiesData);
}

} // namespace Gravelhorn::Scripts
