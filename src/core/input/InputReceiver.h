#pragma once

#include "core/input/InputConfig.h"
#include "engine/input/InputActionAsset.h"

namespace TarnwickFPSRuntime::CoreModules {

/// The one place where the player's actions are found and kept.
class InputReceiver {
public:
    using Action = engine::Ref<engine::InputAction>;

    /// Asked with a map's name before `EnableMap` enables it. The last subscriber's answer decides.
    static inline engine::StaticQuery<bool, const std::string&> EnableMapPredicate;

    /// Finds the first configuration and the first action asset, enables every map and looks the actions up. It is a
    /// start-up hook. Without an action asset it logs an error and goes on with an empty one.
    static void Initialize();

    static engine::Ref<engine::InputActionAsset> Asset() { return state->asset; }
    static engine::Ref<InputConfig> Config() { return state->config; }

    // Each is empty if its configured path names no action.
    static Action MovementVerticalAction() { return state->movementVertical; }
    static Action MovementHorizontalAction() { return state->movementHorizontal; }
    static Action CameraVerticalAction() { return state->cameraVertical; }
    static Action CameraHorizontalAction() { return state->cameraHorizontal; }
    static Action JumpAction() { return state->jump; }
    static Action CrouchAction() { return state->crouch; }
    static Action SprintAction() { return state->sprint; }
    static Action LightWalkAction() { return state->lightWalk; }
    static Action InteractAction() { return state->interact; }
    static Action ZoomAction() { return state->zoom; }
    static Action AttackAction() { return state->attack; }
    static Action ReloadAction() { return state->reload; }
    static Action SwitchFireModeAction() { return state->switchFireMode; }
    static Action ScrollItemsAction() { return state->scrollItems; }
    static Action HideItemAction() { return state->hideItem; }
    static Action TossItemAction() { return state->tossItem; }
    static Action GrabObjectAction() { return state->grabObject; }
    static Action ThrowObjectAction() { return state->throwObject; }

    // These pass over names that the asset lacks.
    static void EnableMap(const std::string& name);
    static void DisableMap(const std::string& name);
    static void EnableAction(std::string_view path);
    static void DisableAction(std::string_view path);

    /// Whether the action of that name, such as `INC::Jump`, went down in this frame.
    static bool GetButtonDown(std::string_view name);

    /// True shows the cursor and confines it to the window; false hides and locks it.
    static void HardwareCursor(bool value);

private:
    struct State {
        engine::Ref<engine::InputActionAsset> asset;
        engine::Ref<InputConfig> config;
        Action movementVertical, movementHorizontal, cameraVertical, cameraHorizontal, jump, crouch, sprint, lightWalk,
            interact, zoom, attack, reload, switchFireMode, scrollItems, hideItem, tossItem, grabObject, throwObject;
    };

    static inline engine::RunLong<State> state;
};

} // namespace TarnwickFPSRuntime::CoreModules
