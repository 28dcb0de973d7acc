/*
 * Ties each game-wide setting to its member under a quoted name.
 */
#include "game/flow/GameSettingsSo.h"

namespace Gravelhorn::Scripts {

using namespace engine;

// The names are plain strings that match the members' own, so renaming a member does not carry
// over to them. A setting added to the class is described only once it has a line in this chain.
void GameSettingsSo::Describe(TypeBuilder<GameSettingsSo>& type) {
    type.Field("maxLevelId", &GameSettingsSo::maxLevelId)
        .Field("maxEnvironmentId", &GameSettingsSo::maxEnvironmentId)
        .Field("randomPlayMinLevelId", &GameSettingsSo::randomPlayMinLevelId)
        .Field("loadLevelBasedEnvironment", &GameSettingsSo::loadLevelBasedEnvironment)
        .Field("gameMode", &GameSettingsSo::gameMode)
        .Field("testingLevelId", &GameSettingsSo::testingLevelId)
        .Field("logsMode", &GameSettingsSo::logsMode)
        .Field("disableInGameLoadingAfter", &GameSettingsSo::disableInGameLoadingAfter)
        .Field("levelCompleteDelay", &GameSettingsSo::levelCompleteDelay)
        .Field("levelFailedDelay", &GameSettingsSo::levelFailedDelay)
        .Field("privacyPolicyURL", &GameSettingsSo::privacyPolicyURL);
}

} // namespace Gravelhorn::Scripts
