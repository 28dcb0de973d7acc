#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules {

class CharacterHealth;
class HealthComponent;

/// What a character does when it dies. For plain calls, prefer the health's `onDeadEvent`.
class CharacterDeathEvent : public engine::Object {
public:
    virtual void Initialize(HealthComponent& /*healthComponent*/) {}
    virtual void OnDead() = 0;
};

/// Makes a list of calls on death.
class SwitcherEvent final : public CharacterDeathEvent {
public:
    static void Describe(engine::TypeBuilder<SwitcherEvent>& type);

    void OnDead() override { eventCallback.Invoke(); }

private:
    engine::BoundEvent<> eventCallback;
};

/// What a character does when it is revived. For plain calls, prefer the health's `onReviveEvent`.
class CharacterRespawnEvent : public engine::Object {
public:
    static void Describe(engine::TypeBuilder<CharacterRespawnEvent>& type);

    virtual void Initialize(CharacterHealth& owner);
    virtual void OnRevive() = 0;
    /// Counts `delay` down, then moves and heals the character. Nothing starts it by itself.
    engine::Routine DelayCoroutine();

    engine::Ref<CharacterHealth> GetCharacterHealth() const;
    float GetHealth() const { return health; }
    void SetHealth(float value) { health = value; }
    float GetDelay() const { return delay; }
    void SetDelay(float seconds) { delay = seconds; }

protected:
    /// In each frame of the countdown, with the seconds left.
    virtual void OnDelayCounter(float /*remaningTime*/) {}

private:
    float health = 100.0f;              ///< What the countdown gives back.
    float delay = 3.0f;                 ///< Seconds.
    bool overrideTransformation = true; ///< Whether the countdown ends by moving the character.
    engine::Vec3 position;              ///< In the world.
    engine::Vec3 rotation;              ///< Euler angles.

    engine::Ref<CharacterHealth> characterHealth;
};

/// Makes a list of calls on revival.
class RespawnEditorEvent final : public CharacterRespawnEvent {
public:
    static void Describe(engine::TypeBuilder<RespawnEditorEvent>& type);

    void OnRevive() override { revive.Invoke(); }

private:
    engine::BoundEvent<> revive;
};

} // namespace TarnwickFPSRuntime::SystemModules
