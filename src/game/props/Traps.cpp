/*
 * Strikes enemies that stay in a running trap's trigger, and moves the blades to match the switch.
 * Trap holds the running flag and the list of victims; Spikes adds tweens around the flag, and Fan
 * reads it in each frame.
 */
#include "game/props/Traps.h"

#include "engine/animation/tweens/Tween.h"
#include "game/enemies/EnemyController.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr float FlingSpeed = 60.0f;
constexpr float SunkHeight = -0.3f;
constexpr float BladeSeconds = 0.1f;

} // namespace

void Trap::Describe(TypeBuilder<Trap>& type) {
    type.Method("SwitchOn", &Trap::SwitchOn).Method("SwitchOff", &Trap::SwitchOff);
}

void Trap::OnTriggerStay(Collider& other) {
    if (!_canRun || std::ranges::find(_triggeredColliders, Ref<Collider>(other)) != _triggeredColliders.end()) {
        return;
    }
    const Ref<RigidBody> body = other.GetComponent<RigidBody>();
    const Ref<EnemyController> zombie = other.GetComponentInParent<EnemyController>();
    // Colliders that lack either part are not recorded, so they are looked up again on the next
    // contact.
    if (body && zombie) {
        _triggeredColliders.emplace_back(other);
        const Vec3 away = Flattened(body->GetTransform().Position() - GetTransform().Position());
        // The lift keeps the vector from being zero for a victim at the very middle, who flies
        // straight up. At 5 m out, a lift of 5 gives 45 degrees. Passing the full health as damage
        // makes the hit deadly.
        zombie->Hit(body, Normalized(away + Axis::Up * lift) * FlingSpeed, zombie->Health());
    }
}

void Spikes::Describe(TypeBuilder<Spikes>& type) {
    type.Base<Trap>()
        .Field("spikes", &Spikes::spikes)
        .Field("col", &Spikes::col)
        .Field("spikesY", &Spikes::spikesY)
        .Method("Reset", &Spikes::Reset);
}

void Spikes::SwitchOn() {
    if (!IsRunning()) {
        Trap::SwitchOn();
        Tweens::MoveLocalY(spikes, spikesY, BladeSeconds);
    }
}

void Spikes::SwitchOff() {
    if (IsRunning()) {
        Trap::SwitchOff();
        Tweens::MoveLocalY(spikes, SunkHeight, BladeSeconds);
    }
}

void Spikes::Reset() {
    Trap::SwitchOff();
    // A tween still under way would go on moving the blades after they are placed.
    Tweens::Cancel(spikes->GetObject());
    spikes->SetPosition(Flattened(spikes->Position()) + Axis::Up * SunkHeight);
}

void Fan::Describe(TypeBuilder<Fan>& type) {
    type.Base<Trap>().Field("fan", &Fan::fan).Field("_collider", &Fan::_collider).Field("fanSpeed", &Fan::fanSpeed);
}

void Fan::OnUpdate() {
    if (IsRunning()) {
        fan->Rotate(Axis::Forward * fanSpeed * Time::Delta());
    }
}

} // namespace Gravelhorn::Scripts
