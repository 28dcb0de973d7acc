/*
 * Applies a comparison chosen as data, with the measured value on the left: Less holds for 3
 * against 5, but not for 5 against 5.
 */
#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::AIModules::Conditions {

enum class Comparison { Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual };
inline engine::EnumNames NamesOf(Comparison) {
    return "Equal NotEqual Greater Less GreaterOrEqual LessOrEqual";
}

/// Equality is exact.
constexpr bool Compare(float measured, Comparison comparison, float limit) {
    switch (comparison) {
    case Comparison::Equal: return measured == limit;
    case Comparison::NotEqual: return measured != limit;
    case Comparison::Greater: return measured > limit;
    case Comparison::Less: return measured < limit;
    case Comparison::GreaterOrEqual: return measured >= limit;
    case Comparison::LessOrEqual: return measured <= limit;
    }
    // Reached only by a value outside the enumerators, such as a cast integer; it holds for
    // nothing.
    return false;
}

} // namespace TarnwickFPSRuntime::AIModules::Conditions
