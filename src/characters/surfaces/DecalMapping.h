#pragma once

#include "characters/pooling/PoolObject.h"
#include "core/collections/ScriptableMapping.h"

namespace TarnwickFPSRuntime::SystemModules {

using DecalDictionary = CoreModules::SerializableDictionary<engine::Ref<engine::Asset>, PoolObjectStorage>;

/// The decal templates for each surface. A key is a physic material, or the texture of a terrain layer.
class DecalMapping final : public CoreModules::ScriptableMappingDictionary<DecalDictionary> {};

} // namespace TarnwickFPSRuntime::SystemModules
