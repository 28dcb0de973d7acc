#pragma once

#include "characters/cameras/PlayerCamera.h"
#include "characters/cameras/ScopePicture.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// Switches on a scope with a camera of its own while the player zooms, and fades its picture up from black and down.
class ScopeUtility final : public engine::Component, public SystemModules::CameraSystems::ScopePicture {
public:
    static void Describe(engine::TypeBuilder<ScopeUtility>& type);

    /// Both fades start linear.
    ScopeUtility() : ScopePicture(engine::Curve::Linear(0, 0, 1, 1)) {}

    // Each replaces a running fade, and goes on from the colour that it had reached.
    void ScopeEaseIn() { sigthEaseInOutCoroutine.Start(&ScopeUtility::Fade, true, true); }
    void ScopeEaseOut() { sigthEaseInOutCoroutine.Start(&ScopeUtility::Fade, false, true); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine Fade(bool in);

    engine::Ref<SystemModules::CameraSystems::PlayerCamera> cameraControl;
    engine::Ref<engine::Material> renderTextureMaterial;
    CoreModules::CoroutineObject<bool> sigthEaseInOutCoroutine{this};
};

} // namespace TarnwickFPSRuntime::WeaponModules
