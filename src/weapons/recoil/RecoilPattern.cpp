/*
 * Steps an index through a list of shots by the chosen iteration, and reports whether it then
 * names an entry.
 */
#include "weapons/recoil/RecoilPattern.h"

using namespace engine;

namespace TarnwickFPSRuntime {

void RecoilPattern::BulletSpread::Describe(TypeBuilder<BulletSpread>& type) {
    type.Field("xAxis", &BulletSpread::xAxis).Field("yAxis", &BulletSpread::yAxis);
}

void RecoilPattern::Describe(TypeBuilder<RecoilPattern>& type) {
    type.Field("recoilIteration", &RecoilPattern::recoilIteration)
        .Field("recoilDuration", &RecoilPattern::recoilDuration)
        .Field("recoil", &RecoilPattern::recoil)
        .Field("spreadIteration", &RecoilPattern::spreadIteration)
        .Field("spread", &RecoilPattern::spread)
        .Field("shakeSettings", &RecoilPattern::shakeSettings);
}

bool RecoilPattern::Advance(Iteration iteration, int count, int& index) {
    // Leaves the index unmoved, and keeps the remainder below from dividing by zero.
    if (count == 0) {
        return false;
    }
    if (iteration == Iteration::Pass) {
        // With three entries, -1 goes to 0, 1, 2 and then stays at 2. An index of 5 is pulled back
        // to 2.
        index = std::min(index + 1, count - 1);
    } else if (iteration == Iteration::Loop) {
        // With three entries, 2 goes back to 0.
        index = (index + 1) % count;
    } else if (iteration == Iteration::Random) {
        index = Random().Range(0, count);
    }
    // Catches an index that began below -1, such as -3, which Pass only brings to -2.
    return index >= 0 && index < count;
}

} // namespace TarnwickFPSRuntime
