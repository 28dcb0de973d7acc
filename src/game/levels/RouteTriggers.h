#pragma once

#include "engine/Engine.h"
#include "engine/physics/Contacts.h"

namespace Gravelhorn::Scripts {

/// Base of the trigger volumes along a route, which react to the collider tagged "Player". A mesh on one only marks it
/// for its author, and is hidden in play.
class RouteTrigger : public engine::Component, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::Collider& other) final;
    void OnTriggerExit(engine::Collider& other) final;

protected:
    void OnStart() override;
    virtual void OnPlayerEnter() {}
    virtual void OnPlayerLeave() {}

    /// Disables its colliders, so that it acts no more.
    void Disarm();
};

/// A stop point: once, it turns the player the way it faces and wakes zombies. It does not halt the walk.
class LevelTrigger final : public RouteTrigger {
public:
    static void Describe(engine::TypeBuilder<LevelTrigger>& type);

    int RemainingEnemies() const { return _remainingEnemies; }
    void RemoveEnemy() { --_remainingEnemies; }
    bool HasNext() const { return static_cast<bool>(_nextTrigger); }
    engine::Ref<LevelTrigger> NextTrigger() const { return _nextTrigger; }
    void SetNextTrigger(engine::Ref<LevelTrigger> trigger) { _nextTrigger = trigger; }
    /// Zero without a next one.
    engine::Vec3 GetNextTriggerPosition() const;

    void OnTriggerStay(engine::Collider& other) override;

private:
    void OnStart() override;

    int numberOfEnemies = 1;
    bool immediateRotation = false; ///< Otherwise the turn takes a quarter of a second.
    std::vector<int> activateAis;   ///< The enemy ids to wake, in order; 99 is the boss.
    engine::Ref<LevelTrigger> _nextTrigger;

    int _remainingEnemies = 0;
};

/// The end of the route: halts the player and wins the level, whatever is still alive.
class StoppingTrigger final : public RouteTrigger {
    void OnPlayerEnter() override;
};

/// Halts the player for the grenade tutorial. Fire resumes on leaving it.
class GrenadeTrigger final : public RouteTrigger {
    void OnPlayerEnter() override;
    void OnPlayerLeave() override;
};

/// Stops time for the steering help of level 3. Fire resumes on leaving it. Its mesh stays in view.
class HelpTrigger final : public RouteTrigger {
public:
    static void Describe(engine::TypeBuilder<HelpTrigger>& type);

    void StopGame();

private:
    void OnStart() override {}
    void OnPlayerEnter() override;
    void OnPlayerLeave() override;
};

/// Switches the automatic fire off.
class FireDisableTrigger final : public RouteTrigger {
    void OnPlayerEnter() override;
};

} // namespace Gravelhorn::Scripts
