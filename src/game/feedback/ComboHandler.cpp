/*
 * Runs the kill combo through three states: idle, one kill remembered, and combo running.
 * AddMultiplier moves it forward, while ResetMultiplier takes it back to idle, either on an event
 * or when OnUpdate has run the time out. The screen learns of changes through PlayerEvents, which
 * ComboHolder listens to.
 */
#include "game/feedback/ComboHandler.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void ComboHandler::Describe(TypeBuilder<ComboHandler>& type) {
    type.Field("maxMultiplier", &ComboHandler::maxMultiplier)
        .Field("time", &ComboHandler::time)
        .Field("killTimeToEnableCombo", &ComboHandler::killTimeToEnableCombo)
        .Method("AddMultiplier", &ComboHandler::AddMultiplier)
        .Method("ResetMultiplier", &ComboHandler::ResetMultiplier);
}

void ComboHandler::OnEnable() {
    Listen(PlayerEvents::OnEnemyDeath, &ComboHandler::AddMultiplier);
    Listen(PlayerEvents::OnResetCombo, &ComboHandler::ResetMultiplier);
}

void ComboHandler::OnUpdate() {
    if (_availableTime <= 0.0f) {
        return;
    }
    _availableTime -= Time::Delta();
    PlayerEvents::UpdateComboTime(_availableTime, time);
    if (_availableTime <= 0.0f) {
        ResetMultiplier();
    }
}

bool ComboHandler::FollowsLastKill() const {
    // Only the seconds of the gap count, not its whole minutes.
    return lastKillTime && std::fmod(Time::Now() - *lastKillTime, 60.0f) <= static_cast<float>(killTimeToEnableCombo);
}

// With a limit of 3, kills at 0, 1, 2 and 3 seconds give 1, 2, 3 and 3: the first is just
// remembered, the second starts the combo, and the last still refills the time. A kill that comes
// too late to start a combo takes the remembered one's place.
void ComboHandler::AddMultiplier() {
    if (!comboActivated && !FollowsLastKill()) {
        lastKillTime = Time::Now();
        return;
    }
    _availableTime = time;
    if (_xpMultiplier < maxMultiplier) {
        ++_xpMultiplier;
    }
    if (!std::exchange(comboActivated, true)) {
        EnableUI();
    }
    UpdateUI();
}

void ComboHandler::ResetMultiplier() {
    DisableUI();
    comboActivated = false;
    // Forgets the remembered kill too, so a new combo needs two fresh ones.
    lastKillTime.reset();
    _availableTime = 0.0f;
    _xpMultiplier = 1;
}

void ComboHandler::EnableUI() {
    PlayerEvents::EnableCombo();
}

void ComboHandler::UpdateUI() {
    PlayerEvents::UpdateComboText("x" + std::to_string(_xpMultiplier));
    PlayerEvents::UpdateComboTime(_availableTime, time);
}

void ComboHandler::DisableUI() {
    PlayerEvents::DisableCombo();
}

} // namespace Gravelhorn::Scripts
