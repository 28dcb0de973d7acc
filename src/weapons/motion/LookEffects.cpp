/*
 * Moves the weapon in answer to the look input and to the camera's pitch. Each effect puts its own
 * hinge below the weapon in `Initialize`, which has to run before the updates, and writes only to
 * that hinge. This lets the two motions add up instead of overwriting each other.
 */
#include "weapons/motion/LookEffects.h"

#include "core/attributes/TarnwickBaseAttribute.h"
#include "weapons/motion/Hinges.h"
#include "weapons/motion/LookInput.h"

using namespace engine;
using TarnwickFPSRuntime::CoreModules::ReferenceContent;
using TarnwickFPSRuntime::SystemModules::CameraSystems::PlayerCamera;

namespace TarnwickFPSRuntime::WeaponModules::EffectSystem {

void SwayEffect::Describe(TypeBuilder<SwayEffect>& type) {
    type.Base<Effect>()
        .With(ReferenceContent("Sway", "Weapon/Sway"))
        .Field("positionAmountX", &SwayEffect::positionAmountX)
        .Field("positionAmountY", &SwayEffect::positionAmountY)
        .Field("positionSnappiness", &SwayEffect::positionSnappiness)
        .Field("positionSnappinessBack", &SwayEffect::positionSnappinessBack)
        .Field("rotationAmountX", &SwayEffect::rotationAmountX)
        .Field("rotationAmountY", &SwayEffect::rotationAmountY)
        .Field("rotationAmountZ", &SwayEffect::rotationAmountZ)
        .Field("rotationSnappiness", &SwayEffect::rotationSnappiness)
        .Field("rotationSnappinessBack", &SwayEffect::rotationSnappinessBack)
        .Field("zoomModifier", &SwayEffect::zoomModifier)
        .Field("invert", &SwayEffect::invert);
}

void SwayEffect::Initialize(Transform& weapon) {
    playerCamera = weapon.GetComponentInParent<PlayerCamera>();
    hinge = InstantiateHinge("Sway Animation Hinge", weapon);
}

void SwayEffect::OnAnimationUpdate() {
    // With the default settings, a horizontal input of 4 during a zoom becomes 4 * -1 * 0.25 = -1.
    const Vec2 look = ReadLookInput() * invert * (playerCamera->IsZooming() ? zoomModifier : 1.0f);

    // Vertical look tilts the weapon about x; horizontal look turns it about y and rolls it about
    // z.
    targetRotation += Vec3(look.y * rotationAmountX, look.x * rotationAmountY, -look.x * rotationAmountZ);
    const float rotationSpeed = IsZero(targetRotation) ? rotationSnappinessBack : rotationSnappiness;
    targetRotation = Slerp(targetRotation, Vec3(), rotationSpeed * Time::Delta());
    hinge->SetLocalEulerAngles(targetRotation);

    targetPosition += Vec3(look.x * positionAmountX, look.y * positionAmountY, 0.0f);
    // Tested after the input is added, so the second speed applies only when the look is still and
    // the offset has all but gone.
    const float positionSpeed = IsZero(targetPosition) ? positionSnappinessBack : positionSnappiness;
    // The pull back to zero bounds the offset under steady input. At 0.02 seconds per frame and a
    // speed of 2.5, 5% is taken off each time, so adding 0.0001 per frame levels out at 0.0019.
    targetPosition = Lerp(targetPosition, Vec3(), positionSpeed * Time::Delta());
    hinge->SetLocalPosition(targetPosition);
}

void RealisticPerspectiveEffect::Describe(TypeBuilder<RealisticPerspectiveEffect>& type) {
    type.Base<Effect>()
        .With(ReferenceContent("Realistic Perspective", "Weapon/Realistic Perspective"))
        .Field("amount", &RealisticPerspectiveEffect::amount)
        .Field("interpolate", &RealisticPerspectiveEffect::interpolate)
        .Field("smooth", &RealisticPerspectiveEffect::smooth)
        .Field("zoomSmooth", &RealisticPerspectiveEffect::zoomSmooth);
}

float RealisticPerspectiveEffect::EulerToRotation(float angle) {
    // Takes off one full turn at most, so results lie within 180 either way for angles up to 540
    // in size. 180 itself stays as it is, and -200 becomes 160.
    return std::abs(angle) > 180.0f ? angle - Sign(angle) * 360.0f : angle;
}

void RealisticPerspectiveEffect::Initialize(Transform& weapon) {
    camera = weapon.GetComponentInParent<PlayerCamera>();
    hinge = InstantiateHinge("Realistic Perspective Hinge", weapon);
}

void RealisticPerspectiveEffect::OnAnimationUpdate() {
    if (camera->IsZooming()) {
        // Zooming brings the whole offset back to zero, whatever `interpolate` says.
        EasePosition(*hinge, {}, zoomSmooth);
        return;
    }
    // Starting from the current position leaves x and z as they are; only the height follows the
    // pitch.
    Vec3 wanted = hinge->LocalPosition();
    // A pitch of 20 raises the weapon by 0.05 at the default amount. Looking up by 10 may read as
    // 350, which without the conversion would raise it by 0.875 instead of lowering it by 0.025.
    wanted.y = EulerToRotation(camera->GetHinge()->LocalEulerAngles().x) * amount;
    if (interpolate) {
        EasePosition(*hinge, wanted, smooth);
    } else {
        hinge->SetLocalPosition(wanted);
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules::EffectSystem
