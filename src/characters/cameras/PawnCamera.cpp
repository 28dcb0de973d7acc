/*
 * Multiplies the look axes by the sensitivity and by a sign for each axis, once a frame.
 */
#include "characters/cameras/PawnCamera.h"

#include "characters/cameras/Look.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

void PawnCamera::Describe(TypeBuilder<PawnCamera>& type) {
    type.Base<EntityCamera>()
        .Field("sensitivity", &PawnCamera::sensitivity)
        .Field("invertRotation", &PawnCamera::invertRotation);
}

void PawnCamera::OnUpdate() {
    ReadInput();
}

void PawnCamera::ReadInput() {
    // An axis at 0.5 with sensitivity 175 and sign -1 gives -87.5 degrees per second.
    inputVector = CalculateSensitivity() * ReadLookAxes() * invertRotation;
}

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
