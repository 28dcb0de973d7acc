#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::AIModules {

/// The `Map` on the first active object of that name; none if either is missing. It walks every scene.
template <class Map>
engine::Ref<Map> FindMap(std::string_view name) {
    const engine::Ref<engine::SceneObject> holder = name.empty() ? nullptr : engine::FindObject(name);
    return holder ? holder->GetComponent<Map>() : nullptr;
}

} // namespace TarnwickFPSRuntime::AIModules
