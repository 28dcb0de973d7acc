/*
 * Lists the fields of an environment record for the engine and looks records up by id. The lookups
 * share one search, which gives an index or nothing, and each turns nothing into its own kind of
 * empty answer.
 */
#include "game/levels/EnvironmentsSo.h"

#include "engine/rendering/Texture.h"

#include <algorithm>

namespace Gravelhorn::Scripts {

using namespace engine;

void EnvironmentStr::Describe(TypeBuilder<EnvironmentStr>& type) {
    type.Field("id", &EnvironmentStr::id)
        .Field("sceneName", &EnvironmentStr::sceneName)
        .Field("icon", &EnvironmentStr::icon)
        .Field("skyBoxColor", &EnvironmentStr::skyBoxColor)
        .Field("hasFog", &EnvironmentStr::hasFog)
        .Field("fogColor", &EnvironmentStr::fogColor)
        .Field("fogDensity", &EnvironmentStr::fogDensity)
        .Field("nearFog", &EnvironmentStr::nearFog)
        .Field("farFog", &EnvironmentStr::farFog)
        .Field("fogMode", &EnvironmentStr::fogMode)
        .Field("lightMode", &EnvironmentStr::lightMode)
        .Field("lightColor", &EnvironmentStr::lightColor);
}

void EnvironmentsSo::Describe(TypeBuilder<EnvironmentsSo>& type) {
    type.Field("environments", &EnvironmentsSo::environments);
}

std::optional<int> EnvironmentsSo::FindIndexById(int id) const {
    // Searches from the front, so the first of two equal ids wins. With ids 1, 4 and 7, id 4 gives
    // index 1 and id 5 gives nothing.
    const auto found = std::ranges::find(environments, id, &EnvironmentStr::id);
    return found == environments.end() ? std::nullopt : std::optional(static_cast<int>(found - environments.begin()));
}

std::optional<std::string> EnvironmentsSo::GetEnvironmentNameById(int id) const {
    const std::optional<int> index = FindIndexById(id);
    return index ? std::optional(environments[*index].sceneName) : std::nullopt;
}

GameplayEvents::Icon EnvironmentsSo::GetEnvironmentIcon(int id) const {
    const std::optional<int> index = FindIndexById(id);
    return index ? environments[*index].icon : nullptr;
}

void EnvironmentsSo::GetEnvironmentIcon(int id, const GameplayEvents::IconCallback& callback) const {
    // An unknown id still calls back, with a null icon. The call comes before this method returns,
    // as `IconOf` in the level manager needs of an answer.
    if (callback) {
        callback(GetEnvironmentIcon(id));
    }
}

} // namespace Gravelhorn::Scripts
