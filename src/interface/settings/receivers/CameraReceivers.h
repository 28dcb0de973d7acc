#pragma once

#include "characters/cameras/FirstPersonCamera.h"
#include "interface/settings/receivers/FloatReceiver.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// Which of a camera's two look axes a receiver sets, as an index into its vectors.
enum LookAxis { Horizontal, Vertical };

/// Base of the receivers that set a number of a `PlayerCamera`.
class PlayerCameraReceiver : public FloatReceiver {
public:
    static void Describe(engine::TypeBuilder<PlayerCameraReceiver>& type);

protected:
    using FloatReceiver::FloatReceiver;

    engine::Ref<CameraSystems::PlayerCamera> playerCamera;
};

/// Sets the field of view, in degrees, both now and as the one that a zoom returns to.
class FOVSettingsReceiver final : public PlayerCameraReceiver {
public:
    FOVSettingsReceiver() : PlayerCameraReceiver(85.0f) {}

private:
    bool Accepts(float value) const override { return value > 0.0f && value < 180.0f; }
    void Apply(float value) override;
};

/// Inverts looking up and down, or not. Its value must be stored as a Boolean.
class InvertVerticalRotationSettingsReceiver final : public SettingsReceiver {
public:
    static void Describe(engine::TypeBuilder<InvertVerticalRotationSettingsReceiver>& type);

    void OnLoad(const SettingValue& value) override;
    SettingValue GetDefaultValue() const override { return defaultValue; }

private:
    engine::Ref<CameraSystems::PawnCamera> pawnCamera;
    bool defaultValue = false;
};

/// Sets the horizontal look sensitivity.
class XSensInputReceiver final : public FloatReceiver {
public:
    static void Describe(engine::TypeBuilder<XSensInputReceiver>& type);

    XSensInputReceiver() : FloatReceiver(15.0f) {}

private:
    void Apply(float value) override { pawnCamera->SetSensitivity({value, pawnCamera->GetSensitivity().y}); }

    engine::Ref<CameraSystems::PawnCamera> pawnCamera;
};

/// Sets the vertical look sensitivity.
class YSensInputReceiver final : public PlayerCameraReceiver {
public:
    YSensInputReceiver() : PlayerCameraReceiver(15.0f) {}

private:
    void Apply(float value) override { playerCamera->SetSensitivity({playerCamera->GetSensitivity().x, value}); }
};

/// Sets one axis of the look sensitivity while zooming.
class ZoomSensitivityReceiver : public PlayerCameraReceiver {
protected:
    explicit ZoomSensitivityReceiver(LookAxis axis) : PlayerCameraReceiver(2.5f), axis(axis) {}

private:
    void Apply(float value) final;

    LookAxis axis;
};

class XZoomSensInputReceiver final : public ZoomSensitivityReceiver {
public:
    XZoomSensInputReceiver() : ZoomSensitivityReceiver(Horizontal) {}
};

class YZoomSensInputReceiver final : public ZoomSensitivityReceiver {
public:
    YZoomSensInputReceiver() : ZoomSensitivityReceiver(Vertical) {}
};

/// Sets the rate at which one axis of the view follows the player's aim.
class SmoothingReceiver : public FloatReceiver {
public:
    static void Describe(engine::TypeBuilder<SmoothingReceiver>& type);

protected:
    explicit SmoothingReceiver(LookAxis axis) : FloatReceiver(0.0f), axis(axis) {}

private:
    void Apply(float value) final;

    engine::Ref<CameraSystems::FirstPersonCamera> firstPersonCamera;
    bool invertValue = true; ///< Mirrors the value within the range, so that more smoothing is a lower rate.
    float minValue = 0.0f;
    float maxValue = 100.0f;

    LookAxis axis;
};

class XSmoothInputReceiver final : public SmoothingReceiver {
public:
    XSmoothInputReceiver() : SmoothingReceiver(Horizontal) {}
};

class YSmoothInputReceiver final : public SmoothingReceiver {
public:
    YSmoothInputReceiver() : SmoothingReceiver(Vertical) {}
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
