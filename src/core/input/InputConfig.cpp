/*
 * Registers the path fields of `InputConfig` with the engine's type builder, each under a string
 * equal to its member's name.
 */
#include "core/input/InputConfig.h"

namespace TarnwickFPSRuntime::CoreModules {

void InputConfig::Describe(engine::TypeBuilder<InputConfig>& type) {
    // Each string is paired with its member only by standing beside it. All the members are
    // strings, so a swapped pair would still compile and would put one action's path in another's
    // field. A path added to the class needs its own entry here, a getter, and a lookup in
    // `InputReceiver::Initialize`.
    type.Field("movementVerticalPath", &InputConfig::movementVerticalPath)
        .Field("movementHorizontalPath", &InputConfig::movementHorizontalPath)
        .Field("cameraVerticalPath", &InputConfig::cameraVerticalPath)
        .Field("cameraHorizontalPath", &InputConfig::cameraHorizontalPath)
        .Field("jumpPath", &InputConfig::jumpPath)
        .Field("crouchPath", &InputConfig::crouchPath)
        .Field("sprintPath", &InputConfig::sprintPath)
        .Field("lightWalkPath", &InputConfig::lightWalkPath)
        .Field("zoomPath", &InputConfig::zoomPath)
        .Field("attackPath", &InputConfig::attackPath)
        .Field("reloadPath", &InputConfig::reloadPath)
        .Field("switchFireModePath", &InputConfig::switchFireModePath)
        .Field("scrollItemsPath", &InputConfig::scrollItemsPath)
        .Field("hideItemPath", &InputConfig::hideItemPath)
        .Field("tossItemPath", &InputConfig::tossItemPath)
        .Field("interactPath", &InputConfig::interactPath)
        .Field("grabObjectPath", &InputConfig::grabObjectPath)
        .Field("throwObjectPath", &InputConfig::throwObjectPath);
}

} // namespace TarnwickFPSRuntime::CoreModules
