/*
 * Turns a weapon's hit into a popup, experience and damage. TakeDamage runs these in turn and then
 * has the bar redrawn, while Hit alone deals damage without paying. Health and death belong to the
 * EnemyController, which the receivers of one zombie share; a receiver adds its body part and its
 * rigid body. Experience and its cost are saved values of the game manager, shared by all
 * receivers.
 */
#include "game/enemies/Damage.h"

#include "engine/physics/RigidBody.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;
using TarnwickFPSRuntime::SystemModules::DamageInfo;

namespace {

constexpr float PushSpeed = 100.0f;
/// How long the weapon's interface hides while the guns are changed.
constexpr float GunChangeSeconds = 0.5f;

// Whichever limit is lower decides. With a MaxGunIndex of 5, level 4 already costs 30000; with 10,
// levels up to 5 cost 25000 and level 6 is the first at 30000.
int NextXpCost(const GameManager& game) {
    const int level = GameManager::CurrentLevel;
    return level > 5 || level > game.MaxGunIndex - 2 ? 30000 : 25000;
}

} // namespace

void Damage::Describe(TypeBuilder<Damage>& type) {
    type.Field("damage", &Damage::damage)
        .Field("xp", &Damage::xp)
        .Field("xpMin", &Damage::xpMin)
        .Field("xpMax", &Damage::xpMax)
        .Field("bodyPart", &Damage::bodyPart)
        .Field("randomColors", &Damage::randomColors)
        .Field("colors", &Damage::colors)
        .Method("EnableWeaponUI", &Damage::EnableWeaponUI)
        .Method("DisableWeaponUI", &Damage::DisableWeaponUI);
}

void Damage::OnCreate() {
    xp = xpMax;
    _enemyController = GetComponentInParent<EnemyController>();
    _rb = GetComponent<RigidBody>();
}

void Damage::OnDestroy() {
    // The hit that brings a gun may also remove the zombie, and with it the call that shows the interface again.
    if (IsCallPending("EnableWeaponUI")) {
        EnableWeaponUI();
    }
}

void Damage::TakeDamage(float amount, DamageInfo damageInfo) {
    const Vec3 here = GetTransform().Position();
    // Points from the sender to this part, so the push drives it away. Without a sender the vector
    // is zero: the hit still does damage, but pushes nothing and knocks out no teeth.
    const Vec3 direction = damageInfo.sender ? Normalized(here - damageInfo.sender->Position()) : Vec3();
    ShowPopup();
    PayXp();
    Hit(amount, direction * PushSpeed, damageInfo.sender, 1.0f);
    // Comes last, so that the bar shows the experience and cost that PayXp has left.
    PlayerEvents::UpdateXp();
}

Color Damage::PopupColor() const {
    if (randomColors) {
        return {Random().Value(), Random().Value(), Random().Value()};
    }
    // The upper bound is exclusive, so the size itself is never drawn as an index.
    return colors.empty() ? Color::White : colors[Random().Range(0, static_cast<int>(colors.size()))];
}

void Damage::ShowPopup() {
    const Color color = PopupColor();
    const Ref<Transform> head = _enemyController->HeadTransform();
    const int reward = Random().Range(xpMin, xpMax) * GameManager::GManager()->XpMultiplier();
    // A zombie without a head transform shows the popup at the part that was hit.
    GameManager::Hub().SpawnRewardHolder(reward, head ? head : GetTransform(), _enemyController->XpTarget(), color);
}

void Damage::PayXp() {
    const GameManager& game = *GameManager::GManager();
    // With no gun left to earn, experience stops growing.
    if (game.CurrentGunIndex >= game.MaxGunIndex) {
        return;
    }
    GameManager::CurrentXp += XP() * game.XpMultiplier();
    if (GameManager::CurrentXp >= GameManager::UpgradeXpCost) {
        // The old cost must come off before the new one is set. The surplus carries over: 19800
        // plus 500 against 20000 leaves 300 towards the next gun. One hit brings at most one gun,
        // even if the rest would cover another.
        GameManager::CurrentXp -= GameManager::UpgradeXpCost;
        GameManager::UpgradeXpCost.Set(NextXpCost(game));
        PlayerEvents::UpgradeWeapon();
        DisableWeaponUI();
        CallLater("EnableWeaponUI", GunChangeSeconds);
    }
}

void Damage::Hit(float amount, Vec3 force, Ref<Transform> tr, float xDamage) {
    // The part's own body goes along with the force, so the controller knows which one was struck.
    // An amount of 40 with an `xDamage` of 1.5 takes 60.
    _enemyController->Hit(_rb, force, amount * xDamage);
    const bool losesTeeth =
        bodyPart == BodyParts::Head || bodyPart == BodyParts::Spine || bodyPart == BodyParts::Spine1;
    const Ref<SceneObject> teeth = GameManager::GManager()->TeethParticlesPrefab();
    if (losesTeeth && teeth && tr) {
        Instantiate(teeth, {.position = tr->Position(), .rotation = Quat()});
    }
}

// Needs a controller, unlike IsAlive, which tests for one first.
float Damage::GetHealth() const {
    return _enemyController->Health();
}

float Damage::GetMaxHealth() const {
    return _enemyController->MaxHealth();
}

bool Damage::IsAlive() const {
    return _enemyController && !_enemyController->IsDead;
}

void Damage::SetBodyPart(BodyParts part, float damageVal) {
    bodyPart = part;
    damage = damageVal;
}

// OnDestroy may call this while the scene is being taken down, so neither the game manager nor its
// event system can be taken for granted.
void Damage::EnableWeaponUI() {
    // The hit that earns a gun may also end the level, whose result has hidden the interface for good.
    if (const Ref<GameManager> game = GameManager::GManager();
        game && game->eventSystem && !game->GameplayIsCompleted) {
        game->eventSystem->EnableWeaponUI();
    }
}

void Damage::DisableWeaponUI() {
    GameManager::Hub().DisableWeaponUI();
}

} // namespace Gravelhorn::Scripts
