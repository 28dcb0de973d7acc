/*
 * Finds the player's actions by their configured paths and keeps them in one static state.
 * `Initialize` fills that state, and the methods that enable, disable or query by name work on the
 * asset it stored, so it has to run before them.
 */
#include "core/input/InputReceiver.h"

#include "engine/input/Input.h"

namespace TarnwickFPSRuntime::CoreModules {

using namespace engine;

namespace {

// Takes the first entry that `LoadAll` returns and ignores the rest. With no entry it wraps the
// object from `Service<T>()`, which lets `Initialize` dereference both results without a test.
template <class T>
Ref<T> FirstAssetOrDefault() {
    const std::vector<Ref<T>> found = Assets::LoadAll<T>();
    return found.empty() ? Ref<T>(Service<T>()) : found.front();
}

} // namespace

void InputReceiver::Initialize() {
    state->config = FirstAssetOrDefault<InputConfig>();
    state->asset = FirstAssetOrDefault<InputActionAsset>();
    const InputConfig& config = *state->config;
    InputActionAsset& asset = *state->asset;
    // An empty path tells the fallback object from an asset that was loaded.
    if (asset.Path().empty()) {
        Log::Error("There is no InputActionAsset among the assets, so no input action will work.");
    }
    asset.Enable();

    state->movementVertical = asset.FindAction(config.GetMovementVerticalPath());
    state->movementHorizontal = asset.FindAction(config.GetMovementHorizontalPath());
    state->cameraVertical = asset.FindAction(config.GetCameraVerticalPath());
    state->cameraHorizontal = asset.FindAction(config.GetCameraHorizontalPath());
    state->jump = asset.FindAction(config.GetJumpPath());
    state->crouch = asset.FindAction(config.GetCrouchPath());
    state->sprint = asset.FindAction(config.GetSprintPath());
    state->lightWalk = asset.FindAction(config.GetLightWalkPath());
    state->interact = asset.FindAction(config.GetInteractPath());
    state->zoom = asset.FindAction(config.GetZoomPath());
    state->attack = asset.FindAction(config.GetAttackPath());
    state->reload = asset.FindAction(config.GetReloadPath());
    state->switchFireMode = asset.FindAction(config.GetSwitchFireModePath());
    state->scrollItems = asset.FindAction(config.GetScrollItemsPath());
    state->hideItem = asset.FindAction(config.GetHideItemPath());
    state->tossItem = asset.FindAction(config.GetTossItemPath());
    state->grabObject = asset.FindAction(config.GetGrabObjectPath());
    state->throwObject = asset.FindAction(config.GetThrowObjectPath());
}

// The map is looked up first, so the predicate is not asked about names the asset lacks. With no
// answer, `value_or(true)` lets the map be enabled; an answer of false leaves it as it was.
// `DisableMap` and the two action methods do not ask.
void InputReceiver::EnableMap(const std::string& name) {
    const Ref<InputMap> map = Asset()->FindMap(name);
    if (map && EnableMapPredicate.Ask(name).value_or(true)) {
        map->Enable();
    }
}

void InputReceiver::DisableMap(const std::string& name) {
    if (const Ref<InputMap> map = Asset()->FindMap(name)) {
        map->Disable();
    }
}

void InputReceiver::EnableAction(std::string_view path) {
    if (const Action action = Asset()->FindAction(path)) {
        action->Enable();
    }
}

void InputReceiver::DisableAction(std::string_view path) {
    if (const Action action = Asset()->FindAction(path)) {
        action->Disable();
    }
}

// Searches the asset on each call instead of using the kept actions, so it takes names that
// `InputConfig` does not list. An unknown name gives false.
bool InputReceiver::GetButtonDown(std::string_view name) {
    const Action action = Asset()->FindAction(name);
    return action && action->WasPressedThisFrame();
}

void InputReceiver::HardwareCursor(bool value) {
    Cursor::SetMode(value ? CursorMode::Confined : CursorMode::Locked);
    Cursor::SetVisible(value);
}

} // namespace TarnwickFPSRuntime::CoreModules
