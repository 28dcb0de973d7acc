/*
 * Lets the idle bot act first, then plays with a thumb on the joystick while a level is running.
 * Four times a second at most it looks around, chooses a lane clear of walls near the closest
 * zombie and throws a grenade at a crowd; every call in play steers towards the lane chosen last.
 * Button choices and grenade throws count against limits in one map of presses, which is cleared
 * at each level load.
 */
#include "playtest/SkilledBot.h"

#include "engine/physics/Physics.h"
#include "engine/ui/widgets/Joystick.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"

namespace playtest {

using namespace engine;
using namespace Gravelhorn::Scripts;

namespace {

/// About a person's reaction time, in seconds.
constexpr double LookInterval = 0.25;
constexpr float SightRange = 26.0f;
constexpr float AimTolerance = 0.18f;
constexpr float GrenadeRange = 16.0f;
constexpr int CrowdSize = 4;

struct Wish {
    std::string_view method;
    int timesPerLevel;
};

constexpr std::array Wishes{
    Wish{"GameManager.Revived", 2},
    Wish{"GameManager.CompleteMultipleReward", 1},
    Wish{"WeaponUpgradationUI.UpgradeButton", 2},
    Wish{"RewardUpgradationUI.UpgradeButton", 1},
    Wish{"AmmoUpgradation.UpgradeAmmo", 1},
};

/// The living zombies ahead, nearest first.
std::vector<Vec3> ZombiesAhead(Vec3 player) {
    std::vector<Vec3> places;
    for (const Ref<EnemyController>& zombie : FindComponents<EnemyController>()) {
        const Vec3 place = zombie->GetTransform().Position();
        if (!zombie->IsDead && place.z > player.z + 0.5f && place.z < player.z + SightRange) {
            places.push_back(place);
        }
    }
    std::ranges::sort(places, {}, [](const Vec3& place) { return place.z; });
    return places;
}

bool IsLaneClear(Vec3 player, float x) {
    constexpr float Radius = 0.5f;
    const LayerMask walls = LayerMask::Of({"Walls"});
    const Vec3 start(x, 0.7f, player.z - 0.2f);
    return !Physics::AnyInSphere(start, Radius, walls) && !Physics::CastSphere({start}, Radius, 2.5f, walls);
}

/// The clear lane nearest to `x`; `x` itself if the whole road is barred.
float NearestClearLane(Vec3 player, float x) {
    // Moves outwards in half metres, up to 4 m to either side: from 1.0 it tries 1.0, 0.5, 1.5,
    // 0.0 and so on, skipping lanes 3.5 m or more from x 0.
    for (int step = 0; step <= 16; ++step) {
        const int halfMetres = (step + 1) / 2 * (step % 2 == 0 ? 1 : -1); // 0, -1, 1, -2, 2, ...
        const float lane = x + 0.5f * static_cast<float>(halfMetres);
        if (std::abs(lane) < 3.5f && IsLaneClear(player, lane)) {
            return lane;
        }
    }
    return x;
}

} // namespace

void SkilledBot::Act(const Controls& controls) {
    IdleBot::Act(controls);
    const Ref<GameManager> game = GameManager::GManager();
    if (!game || !game->GameplayStarted || game->GameplayIsCompleted || Time::Scale() == 0.0f) {
        thumb.Lift();
        return;
    }
    if (Time::PreciseNow() >= nextLook) {
        nextLook = Time::PreciseNow() + LookInterval;
        LookAround(controls);
    }
    Steer();
}

Ref<Widget> SkilledBot::Prefer(const Controls& controls) {
    for (const auto& [method, timesPerLevel] : Wishes) {
        // The count goes up only if the button is there; with a limit of 2, the third find is
        // refused.
        if (const Ref<Widget> button = controls.Calling(method); button && presses[method]++ < timesPerLevel) {
            return button;
        }
    }
    return nullptr;
}

void SkilledBot::LookAround(const Controls& controls) {
    const Vec3 player = Utilities::PlayerTransform()->Position();
    const std::vector<Vec3> zombies = ZombiesAhead(player);
    wantedX = NearestClearLane(player, zombies.empty() ? player.x : zombies.front().x);

    constexpr std::string_view Throw = "GrenadeTimer.GrenadePressed";
    // The list is sorted, so if the fourth zombie is within range, the three before it are too.
    // The size is tested first to keep the index valid.
    const bool crowded = std::ssize(zombies) >= CrowdSize && zombies[CrowdSize - 1].z < player.z + GrenadeRange;
    if (const Ref<Widget> grenade = controls.Calling(Throw); grenade && crowded && presses[Throw]++ < 2) {
        Press(grenade);
    }
}

void SkilledBot::Steer() {
    const Ref<Joystick> joystick = GameManager::GManager()->JoyStick();
    if (thumb.IsDown() && joystick->IsHeld()) {
        const float error = wantedX ? *wantedX - Utilities::PlayerTransform()->Position().x : 0.0f;
        // An error of 0.5 m tilts the stick halfway, 1 m or more tilts it fully, and up to 0.18 m
        // leaves it centred.
        const float tilt = std::abs(error) > AimTolerance ? Clamp(error, -1.0f, 1.0f) : 0.0f;
        thumb.Touch(thumbRest + Vec2(tilt * joystick->ReachInPixels(), 0.0f));
    } else if (thumb.IsDown()) {
        // The joystick no longer holds the thumb, so the thumb lifts here and can touch anew in a
        // later call.
        thumb.Lift();
    } else if (const std::optional<Vec2> point = Controls::PointOn(joystick)) {
        thumbRest = *point;
        thumb.Touch(thumbRest);
    }
}

} // namespace playtest
