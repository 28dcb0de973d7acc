/*
 * Checks what a shot does for ray and projectile weapons and their shotgun forms: damage, push,
 * marks, reports to the weapon, shells, tracers and the reuse of pooled objects. Arm or ArmRifle
 * builds the weapon from JSON fields, ExecuteShoot fires it without input, and the target's hits
 * and health show the outcome. Rays strike within the call, while projectiles need Run or Step
 * before their hits can be read. The assets written by the constructor extend the ones that the
 * tests name in those fields.
 */
#include "engine/effects/Ribbon.h"
#include "weapons/WeaponUtilities.h"
#include "weapons/bullets/BulletItem.h"
#include "weapons/bullets/PhysicsBullet.h"
#include "weapons/effects/BulletShell.h"
#include "weapons/effects/RayTrail.h"
#include "weapons/shooting/GunTest.h"
#include "weapons/shooting/WeaponPhysicsShootingSystem.h"
#include "weapons/shooting/WeaponRayShootingSystem.h"

using namespace engine;
using namespace TarnwickFPSRuntime::WeaponModules;

namespace {

class BulletTest : public GunTest {
protected:
    BulletTest() {
        WriteAsset("Pellet", R"({ "$extends": "Slug", "$with": { "item": "Cartridge" } })");
        WriteAsset(
            "Tracer",
            R"({ "components": { "LineRenderer": { "startColor": "#ffff00" }, "RayTrail": { "duration": 0.3 } } })");
        WriteAsset("Case", R"({ "components": { "SphereCollider": { "radius": 0.02 }, "RigidBody": {},
            "BulletShell": {}, "AutoPush": { "delay": 1 } } })");
    }

    /// Adds 'd' for damage, 'K' for a kill and 'h' for a projectile's hit to `reports`.
    template <class Weapon>
    void Listen() {
        // The held gun has to be a Weapon, since the result of the cast is dereferenced at once.
        Weapon& weapon = *gun.As<Weapon>();
        weapon.OnDamageCallback.Add(&weapon, [this] { reports += 'd'; });
        weapon.OnKillCallback.Add(&weapon, [this] { reports += 'K'; });
        // Ray weapons have no such callback, and the check at compile time lets one helper serve
        // both kinds.
        if constexpr (requires { weapon.OnHitCallback; }) {
            weapon.OnHitCallback.Add(&weapon, [this] { reports += 'h'; });
        }
    }

    // The text ends in a comma because more JSON follows it. The shell effect hangs on the
    // shooting system's OnShootCallback, so shells depend on shots and not on hits.
    static constexpr const char* Trimmings = R"("RayTrailHandler": { "trail": "Tracer" },
        "WeaponBulletShellEffect": { "bulletShell": "Case", "throwDirection": [2, 0, 0],
            "shellThrowEvent": { "target": "@.:WeaponShootingSystem", "eventName": "OnShootCallback" } },)";

    std::string reports;
};

TEST_F(BulletTest, EveryKindDamagesPushesAndMarksWhatIsUnderTheCrosshair) {
    const struct {
        const char* type;
        const char* fields;
        int hits;
        // This is the damage of the whole shot before the multiplier. Six pellets share the 30 at
        // 5 apiece, so a doubled cartridge takes 60 and leaves 40.
        float damage;
    } cases[] = {{"WeaponRayShootingSystem", R"("bulletItem": "Round",)", 1, 10},
                 {"WeaponRayShotgunShootingSystem", R"("bulletItem": "Cartridge",)", 6, 30},
                 {"WeaponRayShotgunShootingSystem", R"("bulletItem": "Round",)", 1, 10},
                 {"WeaponPhysicsShootingSystem", R"("bullet": "Slug",)", 1, 10},
                 {"WeaponPhysicsShotgunShootingSystem", R"("bullet": "Pellet",)", 6, 30},
                 {"WeaponPhysicsShotgunShootingSystem", R"("bullet": "Slug",)", 1, 10}};
    WeaponUtilities::DamageMultiplier = 2.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.type, c.fields));
        const auto target = AddTarget(6.0f);
        const auto body = target->GetComponent<RigidBody>();
        body->SetKinematic(false);
        // With a mass of 100, velocity times 100 is the momentum received, which the limits below
        // compare with an impulse of about 6 per shot.
        body->SetMass(100.0f);
        Arm(c.type, c.fields);
        gun->ExecuteShoot();
        Run(0.5f);

        EXPECT_NEAR(target->health, 100.0f - 2.0f * c.damage, 0.001f);
        ASSERT_EQ(target->hits.size(), c.hits);
        EXPECT_EQ(target->hits[0].sender.Get(), &player->GetTransform());
        // A single bullet must land on the crosshair, while scattered pellets may stray by up to
        // 1.
        EXPECT_THAT(target->hits[0].point, IsNear(Vec3(0, Eye().Position().y, 6), c.hits == 1 ? 0.05f : 1.0f));
        EXPECT_EQ(CountActive("Mark"), c.hits);
        // Besides the item's impulse, a projectile may hand over its own momentum of 1.65 before it is pooled.
        const float momentum = gun.As<WeaponPhysicsShootingSystem>() ? 1.65f * static_cast<float>(c.hits) : 0.0f;
        EXPECT_GT(body->Velocity().z * 100.0f, 5.7f);
        EXPECT_LT(body->Velocity().z * 100.0f, 6.3f + momentum);
        // The pause and the removal of the target clear the scene, because the next case counts
        // its marks exactly.
        Run(1.0f);
        target->GetObject().SetActive(false);
    }
    // The two shotgun cases with a plain bullet item each log this once and fall back to a single
    // shot.
    EXPECT_EQ(LogCount("has no ShotgunBulletItem"), 2);
}

TEST_F(BulletTest, ACartridgeWithoutPelletsOrRoomToScatterStillFires) {
    const auto target = AddTarget(6.0f);
    Arm("WeaponRayShotgunShootingSystem",
        R"("bulletItem": { "$extends": "Cartridge", "pelletsNumber": 0, "pelletsVariance": 0 },)");
    gun->ExecuteShoot();
    // The full 30 still arrives although no pellets are asked for. The ray has struck by the time
    // ExecuteShoot returns, so no step is needed.
    EXPECT_EQ(target->health, 70.0f);
}

TEST_F(BulletTest, ADeathIsReportedOnceAndAgainAfterARevival) {
    const auto target = AddTarget(6.0f);
    ArmRifle();
    Listen<WeaponRayShootingSystem>();
    for (int life = 0; life < 2; ++life) {
        // Each shot takes 10 from a health of 20: the first reports damage, the second a kill in
        // place of damage, and the third, on a dead target, nothing. Restoring the health must
        // make the next death count again.
        target->health = 20.0f;
        for (int shot = 0; shot < 3; ++shot) {
            gun->ExecuteShoot();
        }
    }
    EXPECT_EQ(reports, "dKdK");
}

TEST_F(BulletTest, EachProjectileReportsToTheWeaponThatFiredIt) {
    Arm("WeaponPhysicsShootingSystem", R"("bullet": "Slug",)");
    Listen<WeaponPhysicsShootingSystem>();
    const auto target = AddTarget(20.0f);
    target->health = 20.0f;
    for (int shot = 0; shot < 3; ++shot) {
        gun->ExecuteShoot();
        // The shots are four steps apart and the target is 20 away, so all three are in flight
        // together and none can borrow another's report.
        Step(4);
    }
    EXPECT_EQ(CountActive("Slug"), 3);
    Run(1.0f);
    // The first bullet gives "dh", the second kills and gives "Kh", and the third strikes a dead
    // target and gives just "h".
    EXPECT_EQ(reports, "dhKhh");

    // Three more fly out of range. Their next flights, for another weapon, are none of this one's business.
    target->GetObject().SetActive(false);
    for (int shot = 0; shot < 3; ++shot) {
        gun->ExecuteShoot();
    }
    Run(1.2f);
    EXPECT_EQ(CountActive("Slug"), 0);
    target->GetObject().SetActive(true);
    target->health = 100.0f;
    // The first weapon is switched off, not destroyed, so its listeners remain and a stray report
    // would still show up in `reports`.
    std::exchange(held, nullptr)->SetActive(false);
    Arm("WeaponPhysicsShootingSystem", R"("bullet": "Slug",)");
    gun->ExecuteShoot();
    Run(1.0f);
    // This proves that the second weapon's bullet did land, so the unchanged reports below mean
    // something.
    EXPECT_EQ(target->health, 90.0f);
    EXPECT_EQ(reports, "dhKhh");
}

TEST_F(BulletTest, AProjectileThatTouchesTwoThingsAtOnceStrikesOne) {
    Arm("WeaponPhysicsShootingSystem", R"("bullet": "Slug",)");
    const auto first = AddTarget(6.0f);
    // Both targets stand in the same place, so the bullet meets them in the same moment.
    const auto second = AddTarget(6.0f);
    gun->ExecuteShoot();
    Run(0.5f);
    EXPECT_EQ(first->hits.size() + second->hits.size(), 1);
}

TEST_F(BulletTest, ABlastDealsItsOwnAmountFromWhereTheProjectileIs) {
    const auto target = AddTarget(6.0f);
    const auto bullet = Spawn(R"({ "$extends": "Slug" })")->GetComponent<PhysicsBullet>();
    // The amount passed in is dealt, not the 10 that a Slug takes when it is fired. The sender is
    // the bullet itself, which has no weapon here.
    bullet->SendDamage(target->GetTransform(), 15.0f);
    EXPECT_EQ(target->health, 85.0f);
    EXPECT_EQ(target->hits.at(0).sender.Get(), &bullet->GetTransform());
}

TEST_F(BulletTest, AShotThrowsAShellAndOnlyAHitDrawsATracer) {
    ArmRifle(R"("startFireMode": "Single",)", Trimmings);
    PlayerBridge::StartFire();
    Step();
    EXPECT_EQ(CountActive("Tracer"), 0);
    EXPECT_THAT(FindComponent<BulletShell>()->GetRigidbody()->Velocity(), IsNear(Vec3(1.5f, 0, 0), 0.01f));

    const auto target = AddTarget(6.0f);
    // The second round reuses a tracer that has already faded. It must start bright again, be
    // under half after 0.15 of its 0.3 seconds, and be gone by 0.35.
    for (int use = 0; use < 2; ++use) {
        gun->ExecuteShoot();
        const Ref<LineRenderer> line = FindComponent<LineRenderer>();
        EXPECT_THAT(line->points, testing::ElementsAre(gun->CalculateOrigin(), target->hits.back().point));
        EXPECT_GT(line->startColor.a, 0.9f);
        Run(0.15f);
        EXPECT_LT(line->startColor.a, 0.5f);
        Run(0.2f);
        EXPECT_EQ(CountActive("Tracer"), 0);
    }
}

TEST_F(BulletTest, ATracerWithoutADurationEndsEvenWhilePaused) {
    // With time stopped, a tracer that waited for scaled time to pass would never end, and a
    // duration of zero must not upset its fade either.
    Time::SetScale(0.0f);
    Step();
    const auto tracer = Spawn(R"({ "$extends": "Tracer" })");
    tracer->GetComponent<RayTrail>()->Visualize({1, 2, 3}, Axis::Forward, 10.0f, 0.0f, Curve::Linear(0, 0, 1, 1));
    // The line ends 10 along the forward axis from z = 3, so at z = 13.
    EXPECT_EQ(tracer->GetComponent<LineRenderer>()->points.back(), Vec3(1, 2, 13));
    EXPECT_EQ(tracer->GetComponent<LineRenderer>()->endColor, Color::Clear);
    Step(2);
    EXPECT_EQ(FindComponent<RayTrail>(), nullptr);
}

TEST_F(BulletTest, TenMinutesOfFireLeaveTheNumberOfObjectsFlat) {
    const auto target = AddTarget(10.0f);
    // Endless health keeps the target alive, so shots go on being recorded as hits throughout.
    target->health = Infinity;
    const GameInProgress game;
    ArmRifle(R"("autoFire": true,)", Trimmings);
    const auto rifleMagazine = magazine;
    // Arm replaces `magazine`, so the rifle's is saved first. Clearing `held` without switching
    // the rifle off leaves both weapons firing side by side.
    held = nullptr;
    Arm("WeaponPhysicsShotgunShootingSystem", R"("bullet": "Pellet", "autoFire": true, "freeRPM": 240,)");
    for (const auto& each : {rifleMagazine, magazine}) {
        each->AutoReloading(true);
        each->UnlimitedClip(true);
    }
    PlayerEvents::ActivateAutoFire();
    // A short spell of faster fire grows the pools beyond anything that the slower one can need.
    Run(10.0f);
    // Halving the shotgun's rate after the warm-up means that the pools already hold enough, so
    // any growth from here on is a leak.
    gun->SetFreeModeRPM(120.0f);
    const std::size_t objects = LiveObjectCount();
    Run(600.0f);
    // Without this, weapons that had stopped firing would pass the count below.
    EXPECT_GT(target->hits.size(), 8000);
    EXPECT_EQ(LiveObjectCount(), objects);
}

} // namespace
