/*
 * Moves a weapon hinge on every late update toward a pose chosen by the player's current state.
 * The controller is looked up once on creation, and its state is the key into the presets.
 * Position and rotation are eased separately, each at its own speed.
 */
#include "weapons/motion/OverrideWeaponTransformation.h"

#include "engine/types/MenuAttributes.h"
#include "weapons/motion/Hinges.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void OverrideWeaponTransformation::Preset::Describe(TypeBuilder<Preset>& type) {
    type.Field("position", &Preset::position)
        .Field("positionSmooth", &Preset::positionSmooth)
        .Field("eulerAngles", &Preset::eulerAngles)
        .Field("rotationSmooth", &Preset::rotationSmooth);
}

void OverrideWeaponTransformation::Describe(TypeBuilder<OverrideWeaponTransformation>& type) {
    using Self = OverrideWeaponTransformation;
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Other/Override Weapon Transformation"))
        .Field("hinge", &Self::hinge)
        .Field("presets", &Self::presets)
        .Field("positionSmooth", &Self::positionSmooth)
        .Field("rotationSmooth", &Self::rotationSmooth);
}

void OverrideWeaponTransformation::OnCreate() {
    controller = GetComponentInParent<SystemModules::ControllerSystems::PlayerController>();
}

void OverrideWeaponTransformation::OnLateUpdate() {
    // A listed state is approached at the preset's own speeds; the way back uses the component's
    // speeds instead.
    if (const Preset* preset = presets.Find(controller->GetState())) {
        EasePosition(*hinge, preset->GetPosition(), preset->GetPositionSmooth());
        EaseRotation(*hinge, preset->GetEulerAngles(), preset->GetRotationSmooth());
    } else {
        // The empty braces are a zero position and zero angles, which is the rest pose.
        EasePosition(*hinge, {}, positionSmooth);
        EaseRotation(*hinge, {}, rotationSmooth);
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
