/*
 * Describes a range's four fields, and hashes and prints it.
 */
#include "core/values/RangedFloat.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules {

void RangedFloat::Describe(TypeBuilder<RangedFloat>& type) {
    type.Field("min", &RangedFloat::min)
        .Field("max", &RangedFloat::max)
        .Field("minLimit", &RangedFloat::minLimit)
        .Field("maxLimit", &RangedFloat::maxLimit);
}

// Uses the same two fields as `Equals`, so equal ranges hash alike; adding the limits would break
// that for ranges differing only there.
std::size_t RangedFloat::GetHashCode() const {
    return std::hash<float>()(min) * 31 + std::hash<float>()(max);
}

std::string RangedFloat::ToString() const {
    return fmt::format("Min: {}, Max: {}, Min Limit: {}, Max Limit: {}", min, max, minLimit, maxLimit);
}

} // namespace TarnwickFPSRuntime::CoreModules
