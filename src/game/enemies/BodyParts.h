#pragma once

#include "engine/Engine.h"

namespace Gravelhorn::Scripts {

/// Where on a zombie a hit receiver sits.
enum class BodyParts { Other, Head, LArm, RArm, LForeArm, RForeArm, Spine, Spine1, LUpLeg, RUpLeg, LLeg, RLeg };
inline engine::EnumNames NamesOf(BodyParts) {
    return "Other Head LArm RArm LForeArm RForeArm Spine Spine1 LUpLeg RUpLeg LLeg RLeg";
}

} // namespace Gravelhorn::Scripts
