/*
 * Keeps a zombie's health bar gliding after its anchor on the screen, and fills it when told the
 * zombie's health.
 */
#include "game/feedback/FloatingHealth.h"

#include "engine/rendering/Camera.h"
#include "engine/ui/Image.h"
#include "game/flow/Utilities.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void FloatingHealth::Describe(TypeBuilder<FloatingHealth>& type) {
    type.Field("movementSpeed", &FloatingHealth::movementSpeed)
        .Field("placementPosition", &FloatingHealth::placementPosition)
        .Field("fillerImage", &FloatingHealth::fillerImage);
}

void FloatingHealth::OnStart() {
    _mainCamera = Camera::Main();
}

void FloatingHealth::OnUpdate() {
    if (_mainCamera && placementPosition) {
        const Vec3 target = _mainCamera->WorldToScreen(placementPosition->Position());
        // Covers a share of the remaining distance, so the bar trails its anchor and settles
        // gently: at speed 5 and 60 frames a second, about 8% of the gap in a frame.
        GetTransform().SetPosition(Lerp(GetTransform().Position(), target, movementSpeed * Time::Delta()));
    }
}

void FloatingHealth::UpdateStats(float currentAmount, float totalAmount) {
    fillerImage->SetFillAmount(Utilities::Share(currentAmount, totalAmount));
}

} // namespace Gravelhorn::Scripts
