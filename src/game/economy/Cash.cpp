/*
 * Shows the stored cash as a running number, plays the coin effect and changes the cash earned
 * within a level. Stored cash is only read here: an event sets a new target, and the frame updates
 * move the shown number towards it. In-level cash is read from the `GameManager`, and each new
 * total goes out through the hub.
 */
#include "game/economy/Cash.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void CoinsInfo::Describe(TypeBuilder<CoinsInfo>& type) {
    type.Field("coinsText", &CoinsInfo::coinsText)
        .Field("reachTime", &CoinsInfo::reachTime)
        .Field("curve", &CoinsInfo::curve)
        .Method("UpdateCoinsText", &CoinsInfo::UpdateCoinsText)
        .Method("UpdateCoinsTextImmediately", &CoinsInfo::UpdateCoinsTextImmediately);
}

void CoinsInfo::OnEnable() {
    Listen(&GameplayEvents::OnUpdateStorageCoinsText, &CoinsInfo::UpdateCoinsText);
}

void CoinsInfo::UpdateCoinsText() {
    // Starts from the number on display, so a change in the middle of a count goes on from there
    // without a jump.
    _lastVal = _currentCoins;
    _updatedVal = GameManager::StorageCash;
    _elapsedTime = 0.0f;
}

void CoinsInfo::UpdateCoinsTextImmediately() {
    // Showing the amount first makes start and target equal in the next call, which leaves
    // `OnUpdate` nothing to animate.
    Show(GameManager::StorageCash);
    UpdateCoinsText();
}

void CoinsInfo::OnUpdate() {
    if (_currentCoins != _updatedVal) {
        _elapsedTime += Time::Delta();
        // From `reachTime` on, the share is exactly 1, so the count ends on its target whatever
        // the curve says; a time of 0 never reaches the division. Going from 100 to 200 in 2
        // seconds on a straight curve, 0.5 seconds give a share of 0.25 and show 125.
        const double share = _elapsedTime < reachTime ? Clamp01(curve.Evaluate(_elapsedTime / reachTime)) : 1.0f;
        Show(static_cast<int>(std::lerp(_lastVal, _updatedVal, share)));
    }
}

void CoinsInfo::Show(int cash) {
    _currentCoins = cash;
    coinsText->SetText(GameManager::ConvertNumber(cash));
}

void CoinsFx::Describe(TypeBuilder<CoinsFx>& type) {
    type.Field("animator", &CoinsFx::animator)
        .Field("dollars", &CoinsFx::dollars)
        .Method("PlayCoinsFX", &CoinsFx::PlayCoinsFX)
        .Method("StopFx", &CoinsFx::StopFx);
}

void CoinsFx::OnEnable() {
    Listen(PlayerEvents::OnPlayDollarFx, &CoinsFx::PlayCoinsFX);
}

void CoinsFx::Play(std::string_view state, bool showDollars) {
    // The dollars are switched on every play, so a state without them also hides those left from
    // the one before.
    for (const Ref<SceneObject>& dollar : dollars) {
        dollar->SetActive(showDollars);
    }
    animator->Play(state);
}

void InLevelCashManager::OnEnable() {
    Listen(&GameplayEvents::OnAddInLevelCash, &InLevelCashManager::AddInLevelCash);
    Listen(&GameplayEvents::OnRemoveInLevelCash, &InLevelCashManager::RemoveInLevelCash);
    Listen(&GameplayEvents::OnResetInLevelCash, &InLevelCashManager::ResetInLevelCash);
}

void InLevelCashManager::AddInLevelCash(int amount) {
    GameManager::Hub().SetInLevelCash(GameManager::GManager()->InLevelCash + amount);
}

void InLevelCashManager::RemoveInLevelCash(int amount) {
    // Stops at 0: taking 50 from 30 leaves nothing, not -20.
    GameManager::Hub().SetInLevelCash(std::max(GameManager::GManager()->InLevelCash - amount, 0));
}

void InLevelCashManager::ResetInLevelCash() {
    GameManager::Hub().SetInLevelCash(0);
}

} // namespace Gravelhorn::Scripts
