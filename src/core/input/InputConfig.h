/*
 * Holds one path for each player action, with a default value and a read-only getter.
 * `InputReceiver::Initialize` reads every getter, passes the path to the asset's `FindAction` and
 * keeps the action it gets back. A path that changes later therefore has no effect on the kept
 * actions until `Initialize` runs again.
 */
#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::CoreModules {

/// Where the player's actions are in the input asset, each as "Map/Action".
class InputConfig final : public engine::Asset {
public:
    // Being a member, this can form pointers to the private fields below, which are otherwise
    // closed to outside code.
    static void Describe(engine::TypeBuilder<InputConfig>& type);

    // The getters return references to the fields, not copies, so a result must not be used after
    // the config is gone.
    const std::string& GetMovementVerticalPath() const { return movementVerticalPath; }
    const std::string& GetMovementHorizontalPath() const { return movementHorizontalPath; }
    const std::string& GetCameraVerticalPath() const { return cameraVerticalPath; }
    const std::string& GetCameraHorizontalPath() const { return cameraHorizontalPath; }
    const std::string& GetJumpPath() const { return jumpPath; }
    const std::string& GetCrouchPath() const { return crouchPath; }
    const std::string& GetSprintPath() const { return sprintPath; }
    const std::string& GetLightWalkPath() const { return lightWalkPath; }
    const std::string& GetZoomPath() const { return zoomPath; }
    const std::string& GetAttackPath() const { return attackPath; }
    const std::string& GetReloadPath() const { return reloadPath; }
    const std::string& GetSwitchFireModePath() const { return switchFireModePath; }
    const std::string& GetScrollItemsPath() const { return scrollItemsPath; }
    const std::string& GetHideItemPath() const { return hideItemPath; }
    const std::string& GetTossItemPath() const { return tossItemPath; }
    const std::string& GetInteractPath() const { return interactPath; }
    const std::string& GetGrabObjectPath() const { return grabObjectPath; }
    const std::string& GetThrowObjectPath() const { return throwObjectPath; }

private:
    // These values hold where nothing else has been set: "Player/Jump" means the action "Jump" in
    // the map "Player". All the defaults lie in that one map, so
    // `InputReceiver::DisableMap("Player")` addresses the map of all of them together.
    std::string movementVerticalPath = "Player/Movement Vertical";
    std::string movementHorizontalPath = "Player/Movement Horizontal";
    std::string cameraVerticalPath = "Player/Camera Vertical";
    std::string cameraHorizontalPath = "Player/Camera Horizontal";
    std::string jumpPath = "Player/Jump";
    std::string crouchPath = "Player/Crouch";
    std::string sprintPath = "Player/Sprint";
    std::string lightWalkPath = "Player/Light Walk";
    std::string zoomPath = "Player/Zoom";
    std::string attackPath = "Player/Attack";
    std::string reloadPath = "Player/Reload";
    std::string switchFireModePath = "Player/Switch Fire Mode";
    std::string scrollItemsPath = "Player/Scroll Items";
    std::string hideItemPath = "Player/Hide Item";
    std::string tossItemPath = "Player/Toss Item";
    std::string interactPath = "Player/Interact";
    std::string grabObjectPath = "Player/Grab Object";
    std::string throwObjectPath = "Player/Throw Object";
};

} // namespace TarnwickFPSRuntime::CoreModules
