/*
 * Passes stored settings on to the player's cameras. Numbers arrive through FloatReceiver, which
 * has already refused non-finite ones, and the inversion flag arrives as a Boolean. Several camera
 * properties hold both look axes in one value, so a receiver for one axis reads the current pair,
 * replaces its own part and writes the pair back.
 */
#include "interface/settings/receivers/CameraReceivers.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

namespace {

// The vector is taken by value, so the change is made to a copy and the other axis keeps its
// number.
Vec2 WithAxis(Vec2 vector, LookAxis axis, float value) {
    vector[axis] = value;
    return vector;
}

} // namespace

void PlayerCameraReceiver::Describe(TypeBuilder<PlayerCameraReceiver>& type) {
    type.Base<SettingsReceiver>()
        .Field("playerCamera", &PlayerCameraReceiver::playerCamera)
        .Field("defaultValue", &PlayerCameraReceiver::defaultValue);
}

void FOVSettingsReceiver::Apply(float value) {
    playerCamera->GetCamera()->fieldOfView = value;
    playerCamera->GetDefaultFOVSettings().SetValue(value);
}

void InvertVerticalRotationSettingsReceiver::Describe(TypeBuilder<InvertVerticalRotationSettingsReceiver>& type) {
    using Self = InvertVerticalRotationSettingsReceiver;
    type.Base<SettingsReceiver>().Field("pawnCamera", &Self::pawnCamera).Field("defaultValue", &Self::defaultValue);
}

void InvertVerticalRotationSettingsReceiver::OnLoad(const SettingValue& value) {
    // One call sets both directions, so the horizontal flag is read back and passed on unchanged.
    pawnCamera->InvertRotation(pawnCamera->IsHorizontalRotationInverted(), Exactly<bool>(value));
}

void XSensInputReceiver::Describe(TypeBuilder<XSensInputReceiver>& type) {
    type.Base<SettingsReceiver>()
        .Field("pawnCamera", &XSensInputReceiver::pawnCamera)
        .Field("defaultValue", &XSensInputReceiver::defaultValue);
}

void ZoomSensitivityReceiver::Apply(float value) {
    playerCamera->SetZoomSensitivity(WithAxis(playerCamera->GetZoomSensitivity(), axis, value));
}

void SmoothingReceiver::Describe(TypeBuilder<SmoothingReceiver>& type) {
    type.Base<SettingsReceiver>()
        .Field("firstPersonCamera", &SmoothingReceiver::firstPersonCamera)
        .Field("invertValue", &SmoothingReceiver::invertValue)
        .Field("minValue", &SmoothingReceiver::minValue)
        .Field("maxValue", &SmoothingReceiver::maxValue)
        .Field("defaultValue", &SmoothingReceiver::defaultValue);
}

void SmoothingReceiver::Apply(float value) {
    // Swapping the ends in InverseLerp does the mirroring: with a range of 0 to 100, a value of 30
    // lies 0.7 of the way from 100 to 0 and becomes a rate of 70. Without inversion the value is
    // used as it is and the range plays no part.
    const float rate = invertValue ? Lerp(minValue, maxValue, InverseLerp(maxValue, minValue, value)) : value;
    firstPersonCamera->SetRotationSmooth(WithAxis(firstPersonCamera->GetRotationSmooth(), axis, rate));
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
