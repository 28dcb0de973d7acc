/*
 * Redraws the experience bar whenever the update event is raised, reading the gun index from the
 * game manager and the progress from its saved values. It keeps no state of its own, so whoever
 * changes those values must raise the event afterwards.
 */
#include "game/economy/XpHolder.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void XpHolder::Describe(TypeBuilder<XpHolder>& type) {
    type.Field("xpText", &XpHolder::xpText)
        .Field("fillImage", &XpHolder::fillImage)
        .Field("starImg", &XpHolder::starImg)
        .Field("colors", &XpHolder::colors)
        .Method("UpdateXp", &XpHolder::UpdateXp);
}

void XpHolder::OnEnable() {
    Listen(PlayerEvents::OnUpdateXp, &XpHolder::UpdateXp);
    Listen(PlayerEvents::OnUpgradeWeapon, &XpHolder::PlayEffect);
}

void XpHolder::UpdateXp() {
    const Ref<GameManager> game = GameManager::GManager();
    if (!game) {
        return;
    }
    const int gun = game->CurrentGunIndex;
    // At the last gun there is no next cost to measure against, so the bar is simply full. The
    // colours stay as last set.
    if (gun >= game->MaxGunIndex) {
        xpText->SetText("Max");
        fillImage->SetFillAmount(1.0f);
        return;
    }

    // Guns are indexed from 0 but numbered from 1.
    xpText->SetNumber(gun + 1);
    fillImage->SetFillAmount(Utilities::Share(static_cast<float>(GameManager::CurrentXp.Get()),
                                              static_cast<float>(GameManager::UpgradeXpCost.Get())));
    // A gun without a colour in the list keeps the previous one.
    if (gun >= 0 && gun < std::ssize(colors)) {
        starImg->SetColor(colors[gun]);
        fillImage->SetColor(colors[gun]);
    }
}

} // namespace Gravelhorn::Scripts
