/*
 * Carries a zombie's body from spawn to death. Enabling revives a dead one and switches its agent
 * and collider on; Hit takes damage off, shows a pooled health bar for a moment and, at zero, runs
 * Death. Death counts the kill, sends the events that spawners and the hub act on, and swaps the
 * object for a ragdoll or leaves it lying. Walk, Attack, Idle and Rotate pass to the animator
 * controller, the first two also steering the agent. The tools at the end prepare a figure's
 * bones.
 */
#include "game/enemies/EnemyController.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/pooling/ObjectPool.h"
#include "engine/rendering/Renderer.h"
#include "game/enemies/Damage.h"
#include "game/enemies/EnemyAnimatorController.h"
#include "game/feedback/FloatingHealth.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"
#include "game/props/Extensions.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr float HealthBarSeconds = 1.0f;

/// In the order of `BodyParts`.
constexpr std::array<std::string_view, 12> PartNames{"other", "head",   "larm",   "rarm",   "lforearm", "rforearm",
                                                     "spine", "spine1", "lupleg", "rupleg", "lleg",     "rleg"};

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
}

/// The first part whose letters all occur in the bone's name, counting the rig's prefix as part of both.
BodyParts PartOfBone(const std::string& boneName) {
    const std::string prefix = "mixamorig:";
    const std::string bone = prefix + Lowered(boneName);
    const auto match = std::ranges::find_if(
        PartNames, [&](std::string_view part) { return Extensions::StringContains(bone, prefix + std::string(part)); });
    // The index in the list becomes the enum value, so both must keep the same order; a bone that
    // matches no part counts as Other.
    return match == PartNames.end() ? BodyParts::Other : static_cast<BodyParts>(match - PartNames.begin());
}

} // namespace

void EnemyController::Describe(TypeBuilder<EnemyController>& type) {
    using T = EnemyController;
    type.Field("enemyId", &T::enemyId)
        .Field("useRootMotion", &T::useRootMotion)
        .Field("animationController", &T::animationController)
        .Field("collider", &T::collider)
        .Field("agent", &T::agent)
        .Field("ragdollPrefab", &T::ragdollPrefab)
        .Field("health", &T::health)
        .Field("healthTransform", &T::healthTransform)
        .Field("damageData", &T::damageData)
        .Field("xpTarget", &T::xpTarget)
        .Field("isBoss", &T::isBoss)
        .Field("head", &T::head)
        .Method("HitThePlayer", &T::HitThePlayer)
        .Method("ResetCanSeePlayer", &T::ResetCanSeePlayer)
        .Method("DisableHealthBar", &T::DisableHealthBar)
        .Method("SetDamageScript", &T::SetDamageScript)
        .Method("RemoveDamageScript", &T::RemoveDamageScript)
        .Method("FindHead", &T::FindHead);
}

EnemyController::EnemyController() {
    for (std::size_t i = 0; i < PartNames.size(); ++i) {
        const auto part = static_cast<BodyParts>(i);
        damageData.Set(part, part == BodyParts::Other ? 20.0f : 35.0f);
    }
}

void EnemyController::OnEnable() {
    if (std::exchange(IsDead, false)) {
        // Death leaves health at 0, so it is refilled before the line below takes it as the
        // maximum; the other way round, the maximum would become 0 too.
        health = totalHealth;
    }
    totalHealth = health;
    agent->SetEnabled(true);
    collider->SetEnabled(true);
    if (useRootMotion) {
        agent->Settings().updatePosition = false;
    }
}

void EnemyController::OnUpdate() {
    if (useRootMotion) {
        // The agent does not move the body in this mode, so it has to be told where the animation
        // has taken it, or the two would drift apart.
        agent->SetNextPosition(GetTransform().Position());
    }
}

void EnemyController::OnDisable() {
    DestroyHealthBar();
}

void EnemyController::SetHealth(float healthValue) {
    if (!isBoss) {
        health = totalHealth = healthValue;
    }
}

void EnemyController::Hit(Ref<RigidBody> rb, Vec3 force, float damage) {
    if (IsDead) {
        return;
    }
    if (healthSlider) {
        // A hit 0.6 seconds after another keeps the bar up until 1.6 seconds, instead of losing it
        // at 1.0.
        CancelCalls("DisableHealthBar");
    } else {
        TakeHealthBar();
    }
    // A blow of 35 on 20 health gives 0, not -15, so the bar is not sent a negative value.
    health = Clamp(health - damage, 0.0f, totalHealth);
    // Still null if the game has no bar prefab; the hit counts all the same.
    if (healthSlider) {
        EnableHealthBar();
        healthSlider->UpdateStats(health, totalHealth);
        CallLater("DisableHealthBar", HealthBarSeconds);
    }
    if (rb) {
        rb->AddForce(force, ForceMode::VelocityChange);
    }
    if (health <= 0.0f) {
        agent->SetStopped(true);
        agent->SetEnabled(false);
        // Set before Death sends its events, so that a hit from a listener, or a later one in the
        // same frame, returns at the top and the kill is counted once.
        IsDead = true;
        Death();
    }
}

void EnemyController::Death() {
    GameManager& game = *GameManager::GManager();
    DestroyHealthBar();
    ++game.NumberOfZombiesKilled;
    EnemyEvents::UpdateKilledText();
    collider->SetEnabled(false);
    AnnounceDeath();
    DropBody();
    game.LevelCompleteCheck();
}

void EnemyController::AnnounceDeath() {
    PlayerEvents::EnemyIsDead();
    if (isBoss) {
        PlayerEvents::DisableLookTowardsBoss();
        PlayerEvents::DisableMoveX();
        PlayerEvents::DeactivateAutoFire();
        GameManager::Hub().GameplayCompleted(true);
        GameManager::Hub().PlayTimeEffect();
    } else {
        PlayerEvents::PlayTextEffect();
    }
    // Goes out before DropBody returns the object to the pool. The object could come out again
    // with the same id, and a late removal would then strike a living zombie off its spawner's
    // list.
    PlayerEvents::RemoveFromSpawner(GetObject().Id());
}

void EnemyController::DropBody() {
    // Only the ragdoll way reuses the object; a body that falls by animation is destroyed after 3
    // seconds.
    if (ragdollPrefab) {
        Instantiate(ragdollPrefab, {.position = GetTransform().Position(), .rotation = GetTransform().Rotation()});
        ObjectPool::Despawn(GetObject());
    } else {
        animationController->Death();
        Destroy(GetObject(), CorpseSeconds);
    }
}

void EnemyController::Walk() {
    animationController->Walk();
    // The target is the player's position at this call, so following a moving player takes
    // repeated calls.
    agent->SetDestination(Utilities::PlayerTransform()->Position());
    agent->SetStopped(false);
}

void EnemyController::Attack() {
    agent->SetStopped(true);
    animationController->Attack();
}

void EnemyController::Idle() {
    animationController->Idle();
}

void EnemyController::Rotate() {
    animationController->Rotate();
}

void EnemyController::HitThePlayer() {
    if (!IgnoreCanSeePlayer) {
        PlayerEvents::Hit();
    }
}

void EnemyController::ResetCanSeePlayer() {
    Idle();
    IgnoreCanSeePlayer = false;
}

void EnemyController::TakeHealthBar() {
    const Ref<SceneObject> source = GameManager::GManager()->HealthPrefab();
    if (!source) {
        return;
    }
    const Ref<SceneObject> bar = ObjectPool::Spawn(source);
    healthSlider = bar->GetComponent<FloatingHealth>();
    GameManager::Hub().MakeFloatingCanvasChild(bar);
    healthSlider->SetPlacementTransform(healthTransform);
}

void EnemyController::EnableHealthBar() {
    if (healthSlider) {
        healthSlider->GetObject().SetActive(true);
    }
}

void EnemyController::DisableHealthBar() {
    if (healthSlider) {
        healthSlider->GetObject().SetActive(false);
    }
}

void EnemyController::DestroyHealthBar() {
    CancelCalls("DisableHealthBar");
    // The reference is cleared as the bar is given back, so that Death followed by OnDisable does
    // not return it twice, when another zombie may already be using it.
    if (const Ref<FloatingHealth> bar = std::exchange(healthSlider, nullptr)) {
        ObjectPool::Despawn(bar->GetObject());
    }
}

void EnemyController::SetDamageScript() {
    for (const Ref<RigidBody>& body : GetComponentsInChildren<RigidBody>()) {
        SceneObject& bone = body->GetObject();
        if (&bone == &GetObject() || !bone.GetComponent<Collider>()) {
            continue;
        }
        // Reusing a receiver lets the tool run again without doubling the components.
        const Ref<Damage> receiver = bone.GetComponent<Damage>();
        const BodyParts part = PartOfBone(bone.Name());
        (receiver ? receiver : bone.AddComponent<Damage>())->SetBodyPart(part, damageData[part]);
    }
}

void EnemyController::RemoveDamageScript() {
    for (const Ref<Damage>& receiver : GetComponentsInChildren<Damage>()) {
        Destroy(receiver);
    }
}

void EnemyController::FindHead() {
    for (const Ref<Transform>& bone : GetComponentsInChildren<Transform>()) {
        // An object called Head_Mesh with a renderer is passed over, while a bare bone called
        // mixamorig:Head fits. If none fits, head keeps its value.
        if (Lowered(bone->Name()).find("head") != std::string::npos && !bone->GetComponent<Renderer>()) {
            head = bone;
            return;
        }
    }
}

} // namespace Gravelhorn::Scripts
