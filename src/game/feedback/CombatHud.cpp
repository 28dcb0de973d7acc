/*
 * Puts the fight's numbers on the screen: the combo panel, the kill label, the health bar and the
 * blood flash. Each component subscribes in OnEnable. The combo panel and the health bar are then
 * written straight from the values that the events carry, while the kill label fetches its count
 * from the game manager and the flash needs nothing but the signal. The label and the flash also
 * do work in each update.
 */
#include "game/feedback/CombatHud.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void ComboHolder::Describe(TypeBuilder<ComboHolder>& type) {
    type.Field("text", &ComboHolder::text)
        .Field("fillImage", &ComboHolder::fillImage)
        .Field("holderObject", &ComboHolder::holderObject);
}

void ComboHolder::OnEnable() {
    Listen(PlayerEvents::OnUpdateComboText, &ComboHolder::UpdateText);
    Listen(PlayerEvents::OnUpdateComboTime, &ComboHolder::UpdateFillImage);
    Listen(PlayerEvents::OnEnableCombo, &ComboHolder::EnableUI);
    Listen(PlayerEvents::OnDisableCombo, &ComboHolder::DisableUI);
}

void ComboHolder::UpdateText(const std::string& value) {
    text->SetText(value);
}

void ComboHolder::UpdateFillImage(float currentVal, float totalVal) {
    fillImage->SetFillAmount(Utilities::Share(currentVal, totalVal));
}

void KillCounter::Describe(TypeBuilder<KillCounter>& type) {
    type.Field("killText", &KillCounter::killText);
}

void KillCounter::OnEnable() {
    Listen(EnemyEvents::OnUpdateKilledText, &KillCounter::UpdateText);
    Listen(EnemyEvents::OnResetKilledText, &KillCounter::ResetKilledCounter);
}

// Writes the label only when the count has moved, so several kills between two updates cost one
// write: going from 4 to 7 sets the text once, to 7.
void KillCounter::OnUpdate() {
    if (_currentKill != _updateKill) {
        _currentKill = _updateKill;
        killText->SetNumber(_currentKill);
    }
}

void KillCounter::UpdateText() {
    _updateKill = GameManager::GManager()->NumberOfZombiesKilled;
}

void KillCounter::ResetKilledCounter() {
    // Equal counts keep the next OnUpdate from writing, so the 0 has to be put on the label here.
    _currentKill = _updateKill = 0;
    killText->SetNumber(0);
}

void PlayerHealth::Describe(TypeBuilder<PlayerHealth>& type) {
    type.Field("fill", &PlayerHealth::fill);
}

void PlayerHealth::OnEnable() {
    Listen(PlayerEvents::OnUpdateHealth, &PlayerHealth::UpdateHealth);
}

void PlayerHealth::UpdateHealth(float currentHealth, float totalHealth) {
    fill->SetFillAmount(Utilities::Share(currentHealth, totalHealth));
}

void BloodEffect::Describe(TypeBuilder<BloodEffect>& type) {
    type.Field("img", &BloodEffect::img)
        .Field("recoverySpeed", &BloodEffect::recoverySpeed)
        .Method("ShowBlood", &BloodEffect::ShowBlood);
}

void BloodEffect::OnEnable() {
    SetAlpha(0.0f);
    Listen(PlayerEvents::OnShowBloodEffect, &BloodEffect::ShowBlood);
}

void BloodEffect::OnUpdate() {
    constexpr float invisible = 0.001f;
    if (img && img->GetColor().a > 0.0f) {
        // Takes a share of what is left, so the fade slows down and the cut-off has to end it. At
        // the default speed of 8 and 60 frames a second a frame keeps about 87%: 1, 0.87, 0.75,
        // and 0 after some 49 frames.
        const float alpha = Lerp(img->GetColor().a, 0.0f, recoverySpeed * Time::Delta());
        SetAlpha(alpha < invisible ? 0.0f : alpha);
    }
}

void BloodEffect::SetAlpha(float alpha) {
    if (img) {
        img->SetAlpha(alpha);
    }
}

} // namespace Gravelhorn::Scripts
