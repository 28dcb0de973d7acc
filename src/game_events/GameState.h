#pragma once

#include "engine/Engine.h"

#include <limits>
#include <optional>

namespace Gravelhorn::Scripts {

/// What the game tells the framework about itself. `GameManager` implements it.
class IGameState {
public:
    virtual ~IGameState() = default;

    virtual int GetLevelId() const = 0;
    virtual bool IsSteeringAllowed() const = 0;
    /// The on-screen joystick's sideways value, -1..1; nothing without a joystick.
    virtual std::optional<float> GetJoystickAxis() const = 0;
    virtual bool HasPlayStarted() const = 0;
};

/// The framework's view of the game. With nothing published, the framework runs unrestricted.
class GameState {
public:
    /// The level id while nothing is published. It lies above every level that has rules of its own.
    static constexpr int NoLevel = std::numeric_limits<int>::max();

    /// Holds until `state` is destroyed or another is published.
    static void Publish(engine::Ref<IGameState> state) { source = state; }
    static bool IsPublished() { return static_cast<bool>(*source); }

    static int CurrentLevel() { return IsPublished() ? (*source)->GetLevelId() : NoLevel; }
    /// Whether the player may steer sideways.
    static bool CanMoveX() { return !IsPublished() || (*source)->IsSteeringAllowed(); }
    /// -1..1; nothing without a joystick.
    static std::optional<float> JoystickAxis() { return IsPublished() ? (*source)->GetJoystickAxis() : std::nullopt; }
    /// True from the start of play until the next level load.
    static bool GameplayStarted() { return IsPublished() && (*source)->HasPlayStarted(); }

private:
    static inline engine::RunLong<engine::Ref<IGameState>> source;
};

} // namespace Gravelhorn::Scripts
