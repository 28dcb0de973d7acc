#pragma once

#include "engine/physics/Contacts.h"

namespace Gravelhorn::Scripts {

/// Something that a level's triggers, buttons or animations turn on and off.
class ISwitch {
public:
    virtual ~ISwitch() = default;
    virtual void SwitchOn() = 0;
    virtual void SwitchOff() = 0;
};

/// While it is switched on, kills the zombies in its trigger and flings them away. It spares the player.
class Trap : public engine::Component, public ISwitch, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<Trap>& type);

    void SwitchOn() override { _canRun = true; }
    void SwitchOff() override { _canRun = false; }
    bool IsRunning() const { return _canRun; }

    void OnTriggerStay(engine::Collider& other) override;

protected:
    /// A victim is flung away from the trap's middle, towards a point `lift` metres above where it stands.
    explicit Trap(float lift) : lift(lift) {}

private:
    float lift;
    bool _canRun = false;
    std::vector<engine::Ref<engine::Collider>> _triggeredColliders; ///< Each is struck only once.
};

/// Blades that shoot out of the ground. It starts switched off.
class Spikes final : public Trap {
public:
    static void Describe(engine::TypeBuilder<Spikes>& type);

    Spikes() : Trap(5.0f) {}

    void SwitchOn() override;
    void SwitchOff() override;
    /// Switches it off, with the blades sunk at once.
    void Reset();

private:
    void OnStart() override { Reset(); }

    engine::Ref<engine::Transform> spikes;
    engine::Ref<engine::Collider> col; ///< Without effect: any trigger on its object strikes.
    float spikesY = 0.25f;             ///< The local height of the raised blades.
};

/// Blades that spin about their forward axis.
class Fan final : public Trap {
public:
    static void Describe(engine::TypeBuilder<Fan>& type);

    Fan() : Trap(2.0f) {}

private:
    void OnUpdate() override;

    engine::Ref<engine::Transform> fan;
    engine::Ref<engine::Collider> _collider; ///< Without effect: any trigger on its object strikes.
    float fanSpeed = 1500.0f;                ///< Degrees per second.
};

} // namespace Gravelhorn::Scripts
