#pragma once

#include "characters/cameras/CameraZoom.h"
#include "characters/legacy/Controller.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

class ICameraControl {
public:
    virtual ~ICameraControl() = default;
    virtual void Initialize(engine::Ref<Controller> controller) = 0;
};

/// Both generations zoom alike.
using ICameraZoom = CameraSystems::CameraZoom;

/// The look and zoom of an older controller. It is no component: its controller owns it and runs it.
/// @deprecated Use Entity Camera implementation instead.
class CameraControl : public engine::Object, public ICameraControl, public ICameraZoom {
public:
    /// Transitions run on the controller from now on. One that is under way stops.
    void Initialize(engine::Ref<Controller> owner) override {
        controller = owner;
        SetZoomOwner(owner);
    }
    /// For the controller to call once a frame, before it moves.
    void Internal_Update() { Update(); }
    engine::Ref<Controller> GetController() const { return controller; }

protected:
    virtual void Update() = 0;

private:
    engine::Ref<Controller> controller;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
