#pragma once

#include "characters/controllers/ControllerState.h"
#include "core/collections/ScriptableMapping.h"
#include "engine/animation/shakes/ShakeSettings.h"

namespace TarnwickFPSRuntime {

/// Recoil written out shot by shot, for a weapon's own code to read. The shooting systems use `RecoilConfig`.
struct RecoilPattern {
    enum class Iteration {
        Pass, ///< In order; the last entry repeats.
        Loop,
        Random
    };
    friend engine::EnumNames NamesOf(Iteration) { return "Pass Loop Random"; }

    /// The bounds of the scatter on each axis.
    struct BulletSpread {
        static void Describe(engine::TypeBuilder<BulletSpread>& type);
        static const BulletSpread zero;

        engine::Vec2 xAxis;
        engine::Vec2 yAxis;
    };

    static void Describe(engine::TypeBuilder<RecoilPattern>& type);

    /// Moves `index`, which starts at -1, on to the next of `entries` and returns that one; zero if there is none.
    template <class T>
    static T Fetch(const std::vector<T>& entries, Iteration iteration, int& index) {
        return Advance(iteration, static_cast<int>(entries.size()), index) ? entries[index] : T{};
    }

    engine::Vec2 FetchRecoil(int& index) const { return Fetch(recoil, recoilIteration, index); }
    BulletSpread FetchSpread(int& index) const { return Fetch(spread, spreadIteration, index); }

    Iteration recoilIteration = Iteration::Loop;
    float recoilDuration = 0.07f; ///< Seconds.
    std::vector<engine::Vec2> recoil;
    Iteration spreadIteration = Iteration::Pass;
    std::vector<BulletSpread> spread;
    engine::BounceShakeSettings shakeSettings;

private:
    /// False if `index` then names no entry.
    static bool Advance(Iteration iteration, int count, int& index);
};

inline const RecoilPattern::BulletSpread RecoilPattern::BulletSpread::zero{};

namespace WeaponModules {

using RecoilDictionary =
    CoreModules::SerializableDictionary<SystemModules::ControllerSystems::ControllerState, RecoilPattern>;

/// A recoil pattern for each state of the player.
class RecoilMapping final : public CoreModules::ScriptableMappingDictionary<RecoilDictionary> {};

} // namespace WeaponModules

} // namespace TarnwickFPSRuntime
