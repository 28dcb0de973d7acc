/*
 * Each enabling replaces the shared camera that `MainCamera` hands out.
 */
#include "game/flow/Utilities.h"

#include "engine/rendering/Camera.h"

namespace Gravelhorn::Scripts {

void Utilities::OnEnable() {
    mainCamera = engine::Camera::Main();
}

} // namespace Gravelhorn::Scripts
