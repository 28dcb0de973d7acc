/*
 * Gathers the registration of the settings classes in one function, so that a caller needs none of
 * their headers. It covers the store's configuration and the number fields, then the processors
 * that write settings, then the receivers that apply them. Reading the stored values is only
 * scheduled here, not done.
 */
#include "interface/settings/SettingsTypes.h"

#include "engine/frame/World.h"
#include "interface/settings/NumberFields.h"
#include "interface/settings/processors/DisplayProcessors.h"
#include "interface/settings/processors/PostEffectProcessors.h"
#include "interface/settings/processors/QualityProcessors.h"
#include "interface/settings/processors/WidgetProcessors.h"
#include "interface/settings/receivers/AudioReceivers.h"
#include "interface/settings/receivers/CameraReceivers.h"
#include "interface/settings/receivers/CanvasScaleSettingsReceiver.h"
#include "interface/settings/store/JSONSettingsConfig.h"
#include "interface/settings/store/SettingsSystem.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;
using namespace UIModules::UIElements;

void RegisterSettingsTypes() {
    RegisterTypes<JSONSettingsConfig, SaveSettingsButtonHandler, SliderField, InputNumberValidator,
                  InputFrameRateValidator>();
    // A new processor belongs in this list as well as in its header; deriving from
    // SettingsProcessor does not register it.
    RegisterTypes<DropdownSettingsProcessor, SliderSettingsProcessor, ToggleSettingsProcessor,
                  InputFieldSettingsProcessor, GlobalVolumeSettingsProcessor, AnisoLevelSettingsProcessor,
                  ShadowSettingsProcessor, TexturesSettingsProcessor, AOSettingsProcessor, MotionBlurSettingsProcessor,
                  AntialiasingSettingsProcessor, VSyncSettingsProcessor, DisplayModeSettingsProcessor,
                  ResolutionSettingsProcessor, DisplayRefreshRateSettingsProcessor, FrameRateSettingsProcessor>();
    // Receivers share a guid with a processor but are classes of their own, so they are registered
    // separately.
    RegisterTypes<AudioMixerFloatReceiver, VolumeSettingsReceiver, CanvasScaleSettingsReceiver, FOVSettingsReceiver,
                  InvertVerticalRotationSettingsReceiver, XSensInputReceiver, YSensInputReceiver,
                  XZoomSensInputReceiver, YZoomSensInputReceiver, XSmoothInputReceiver, YSmoothInputReceiver>();
    // Passes the function's address: Initialize runs when the world starts up, not during this
    // call.
    World::AddStartUpHook(&SettingsSystem::Initialize);
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
