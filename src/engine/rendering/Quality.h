#pragma once

#include "engine/Engine.h"

namespace engine {

enum class ShadowEdges { None, Hard, Soft };
inline EnumNames NamesOf(ShadowEdges) {
    return "None Hard Soft";
}

/// 512, 768, 1024 or 2048 texels a side, for each of a near and a far map.
enum class ShadowDetail { Low, Medium, High, VeryHigh };
inline EnumNames NamesOf(ShadowDetail) {
    return "Low Medium High VeryHigh";
}

/// A close fit spends every texel on what is in view; a stable one does not shimmer as the camera turns.
enum class ShadowFit { Close, Stable };
inline EnumNames NamesOf(ShadowFit) {
    return "Close Stable";
}

/// For the smoothly filtered textures of the scene; the interface's are never filtered so. `Forced` takes the device's
/// highest level.
enum class Anisotropy { Disabled, Enabled, Forced };
inline EnumNames NamesOf(Anisotropy) {
    return "Disabled Enabled Forced";
}

/// What the player may trade for speed. A change shows in the next frame: `Quality::Current().shadows = ...`.
struct Quality {
    ShadowEdges shadows = ShadowEdges::Soft;
    ShadowDetail shadowDetail = ShadowDetail::High;
    ShadowFit shadowFit = ShadowFit::Stable;
    float shadowDistance = 45.0f;  ///< Metres from the camera at which shadows have faded out.
    float shadowNearOffset = 3.0f; ///< Extra metres towards the sun within which things still cast.

    int textureLimit = 0; ///< How many of their finest mip levels the textures of the scene go without.
    Anisotropy anisotropy = Anisotropy::Enabled;
    int anisotropyLevel = 4; ///< 1..16, within what the device offers.

    int verticalSync = 1; ///< Display refreshes per frame; 0 is off.

    static Quality& Current() { return Service<Quality>(); }
};

} // namespace engine
