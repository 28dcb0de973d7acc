#pragma once

#include "game/flow/HubListener.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace Gravelhorn::Scripts {

/// Shows the banked cash, and counts up or down to it when it changes.
class CoinsInfo final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<CoinsInfo>& type);

    void UpdateCoinsText();
    void UpdateCoinsTextImmediately();

private:
    void OnEnable() override;
    void OnStart() override { UpdateCoinsTextImmediately(); }
    void OnUpdate() override;
    void Show(int cash);

    engine::Ref<engine::Text> coinsText;
    float reachTime = 2.0f; ///< Seconds that a count takes.
    engine::Curve curve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    int _currentCoins = 0; ///< As shown.
    int _lastVal = 0;      ///< Where the count began.
    int _updatedVal = 0;   ///< Where it ends.
    float _elapsedTime = 0.0f;
};

/// The burst of banknotes when a reward is claimed. Its animator has the states "CoinsFx" and "Idle".
class CoinsFx final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<CoinsFx>& type);

    void PlayCoinsFX() { Play("CoinsFx", true); }
    /// For the last event of the burst's clip.
    void StopFx() { Play("Idle", false); }

private:
    void OnEnable() override;
    void Play(std::string_view state, bool showDollars);

    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::SceneObject>> dollars;
};

/// Does the sums for the game manager's in-level cash.
class InLevelCashManager final : public HubListener {
public:
    void AddInLevelCash(int amount);
    /// Stops at 0.
    void RemoveInLevelCash(int amount);
    void ResetInLevelCash();

private:
    void OnEnable() override;
};

} // namespace Gravelhorn::Scripts
