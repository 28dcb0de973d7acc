/*
 * Connects the weapon's interface and model to the game with three independent components. One
 * switches the interface on and off at the hub's events, one copies the ammunition count into a
 * fill image on each frame, and one regroups model parts under pivots when it is called.
 */
#include "game/bridge/WeaponInterface.h"

#include "engine/ui/Image.h"
#include "game/flow/Utilities.h"
#include "weapons/reloading/AmmoSystem.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void WeaponUI::Describe(TypeBuilder<WeaponUI>& type) {
    type.Field("weaponUI", &WeaponUI::weaponUI)
        .Method("EnableWeaponUI", &WeaponUI::EnableWeaponUI)
        .Method("DisableWeaponUI", &WeaponUI::DisableWeaponUI);
}

void WeaponUI::OnEnable() {
    Listen(&GameplayEvents::OnEnableWeaponUI, &WeaponUI::EnableWeaponUI);
    Listen(&GameplayEvents::OnDisableWeaponUI, &WeaponUI::DisableWeaponUI);
}

void AmmoCountSlider::Describe(TypeBuilder<AmmoCountSlider>& type) {
    type.Field("ammoSystem", &AmmoCountSlider::ammoSystem).Field("fillImage", &AmmoCountSlider::fillImage);
}

void AmmoCountSlider::OnLateUpdate() {
    // Polls the counts, so no reload or shot has to report here. They are made floating-point
    // first, so that 15 of 30 can give half a bar and not an integer quotient.
    fillImage->SetFillAmount(Utilities::Share(static_cast<float>(ammoSystem->GetAmmoCount()),
                                              static_cast<float>(ammoSystem->GetMaxAmmoCount())));
}

void WeaponTemplatePivots::Describe(TypeBuilder<WeaponTemplatePivots>& type) {
    type.Field("body", &WeaponTemplatePivots::body)
        .Field("magazine", &WeaponTemplatePivots::magazine)
        .Field("trigger", &WeaponTemplatePivots::trigger)
        .Field("centerPivot", &WeaponTemplatePivots::centerPivot);
}

void WeaponTemplatePivots::Configurate(const Parts& bodies, const Parts& magazines, const Parts& triggers) {
    const auto moveUnder = [](Ref<Transform> pivot, const Parts& parts) {
        for (const Ref<Transform>& part : parts) {
            // Keeping the world pose changes the part's local pose instead, so the model looks the
            // same after sorting. `centerPivot` receives no parts.
            part->SetParent(pivot, KeepPose::World);
        }
    };
    moveUnder(body, bodies);
    moveUnder(magazine, magazines);
    moveUnder(trigger, triggers);
}

} // namespace Gravelhorn::Scripts
