/*
 * Refreshes the input vector that the movement steps read, by picking one source per axis in each
 * update.
 */
#include "characters/controllers/PawnController.h"

#include "core/input/InputReceiver.h"
#include "game_events/GameState.h"
#include "game_events/PlayerBridge.h"

using namespace engine;
using Gravelhorn::Scripts::GameState;
using Gravelhorn::Scripts::PlayerBridge;
using TarnwickFPSRuntime::CoreModules::InputReceiver;

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {
namespace {

/// The level that teaches shooting alone.
constexpr int StandingLevel = 1;

float ReadSideways() {
    if (!GameState::CanMoveX()) {
        return 0.0f;
    }
    // A joystick that is present wins even at 0, and the action is then not read.
    const std::optional<float> joystick = GameState::JoystickAxis();
    return joystick ? *joystick : InputReceiver::MovementHorizontalAction()->ReadValue();
}

float ReadForward() {
    // Automatic movement replaces the player's forward input, so pulling back has no effect
    // meanwhile.
    return *PlayerBridge::CanAutoMove ? 1.0f : InputReceiver::MovementVerticalAction()->ReadValue();
}

} // namespace

void PawnController::OnUpdate() {
    ReadInput();
}

void PawnController::ReadInput() {
    inputVector = GameState::CurrentLevel() == StandingLevel ? Vec2() : Vec2(ReadSideways(), ReadForward());
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
