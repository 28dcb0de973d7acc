#pragma once

#include "engine/Engine.h"

namespace engine {

/// The shape of a change over time. "In" starts slowly and "Out" ends slowly; `Back`, `Elastic` and `Spring` overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    Spring
};
inline EnumNames NamesOf(Ease) {
    return "Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic InBack OutBack "
           "OutElastic OutBounce Spring";
}

/// How far the change has come at `t` in 0..1: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

} // namespace engine
