/*
 * Blends between the two keys around a time, and reads those keys from data in either of their two
 * forms. Reading refuses keys that go back in time, because evaluation finds its place by binary
 * search.
 */
#include "engine/effects/ColorRamp.h"

#include <algorithm>

namespace engine {

Color ColorRamp::Evaluate(float time) const {
    if (keys.empty()) {
        return Color::White;
    }
    // The first key later than `time`, so of several keys at one time the last counts. With keys
    // at 0, 0.5 and 1, time 0.25 lies halfway between the first two.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().color : keys.back().color;
    }
    const Key& last = *(next - 1);
    return Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

void ReadPlain(ColorRamp& ramp, const Data& data) {
    const std::vector<Data>& items = data.Items();
    ramp.keys.clear();
    for (const Data& item : items) {
        const bool timed = item.IsArray() && item.Items().size() == 2;
        // Each item adds one key, so the number of keys is this item's index: the second of three
        // items gets 1 / 2 = 0.5.
        const float evenTime =
            InverseLerp(0.0f, static_cast<float>(items.size() - 1), static_cast<float>(ramp.keys.size()));
        ColorRamp::Key key{timed ? item.Items()[0].AsFloat() : evenTime, {}};
        ReadPlain(key.color, timed ? item.Items()[1] : item);
        if (!ramp.keys.empty() && key.time < ramp.keys.back().time) {
            item.Fail("the keys of a colour ramp must be in order of time");
        }
        ramp.keys.push_back(key);
    }
}

} // namespace engine
