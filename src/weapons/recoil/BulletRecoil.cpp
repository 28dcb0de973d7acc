/*
 * Scatters the aim point of a shot by a random offset on each axis, within bounds that the mode
 * picks from a list or works out from the shot's place in the sequence.
 */
#include "weapons/recoil/BulletRecoil.h"

#include "weapons/recoil/RecoilPattern.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem {

void BulletRecoil::Describe(TypeBuilder<BulletRecoil>& type) {
    type.Field("mode", &BulletRecoil::mode)
        .Field("variances", &BulletRecoil::variances)
        .Field("ratio", &BulletRecoil::ratio)
        .Field("range", &BulletRecoil::range);
}

void BulletRecoil::MoveNext(int& index, Vec3& vector) const {
    // The index does not advance in this case either.
    if (variances.empty()) {
        return;
    }
    const Vec2 bounds = NextBounds(index);
    vector.x += Random().Range(-bounds.x, bounds.x);
    vector.y += Random().Range(-bounds.y, bounds.y);
    vector.z += Random().Range(-bounds.y, bounds.y);
}

Vec2 BulletRecoil::NextBounds(int& index) const {
    switch (mode) {
    case Mode::Pass: return RecoilPattern::Fetch(variances, RecoilPattern::Iteration::Pass, index);
    case Mode::Random: return RecoilPattern::Fetch(variances, RecoilPattern::Iteration::Random, index);
    // The index is raised first, so shots one, two and three use 0, 1 and 2, for default bounds of
    // 0, 0.15 and 0.3. At the seventh shot 0.9 is cut to 0.8.
    case Mode::Procedural: return Vec2(Clamp(ratio * static_cast<float>(++index), range.x, range.y));
    }
    return {};
}

} // namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem
