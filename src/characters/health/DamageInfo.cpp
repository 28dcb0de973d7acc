/*
 * Turns a hit into one line of text, its vectors rounded to two decimals; a missing sender is
 * checked for before its name is read.
 */
#include "characters/health/DamageInfo.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

namespace {

std::string TextOf(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

} // namespace

std::string DamageInfo::ToString() const {
    return fmt::format("Damage Info (Sender: {}, Point: {}, Normal: {})", sender ? sender->Name() : "", TextOf(point),
                       TextOf(normal));
}

} // namespace TarnwickFPSRuntime::SystemModules
