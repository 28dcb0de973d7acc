/*
 * Reads a track from any of three notations, an object of timed keys, a list of evenly spaced ones
 * or a single value, and samples it as a curve. The constructor gathers the keys, closes the loop
 * if there is one, and works out slopes last, since these depend on the neighbours. Sample relies
 * on the keys being in strictly rising time order.
 */
#include "engine/animation/clips/Keyframes.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

Vec3 ReadKeyValue(const Data& data, int width) {
    if (data.IsBool()) {
        return Vec3(data.AsBool() ? 1.0f : 0.0f);
    }
    if (width < 3 && data.IsArray()) {
        Vec2 pair;
        ReadPlain(pair, data);
        return {pair, 0.0f};
    }
    Vec3 value;
    ReadPlain(value, data);
    return value;
}

/// The harmonic mean of the slopes on either side, and level at a turning point: such a curve never overshoots.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
    Vec3 slope;
    for (int i = 0; i < 3; ++i) {
        // Slopes of 2 and 6 give 2 * 12 / 8 = 3, nearer to the flatter side. Requiring a positive
        // product also avoids dividing by zero when both are level or cancel out.
        const float product = before[i] * after[i];
        slope[i] = product > 0.0f ? 2.0f * product / (before[i] + after[i]) : 0.0f;
    }
    return slope;
}

} // namespace

float ReadKeyTime(const Data& member, float clipLength) {
    const std::string& text = member.Key();
    const bool percent = text.ends_with('%');
    // Leaves out the percent sign, so that a complete parse ends exactly here. "50%" of a 2 second
    // clip is 50 / 100 * 2 = 1 second.
    const char* end = text.data() + text.size() - (percent ? 1 : 0);
    float number = 0.0f;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    const float time = percent ? number / 100.0f * clipLength : number;
    // Trailing text such as "1.5s" fails because stop falls short of end. The range test is
    // negated so that a NaN, which from_chars can parse, fails too.
    if (error != std::errc{} || stop != end || !(time >= 0.0f && time <= clipLength)) {
        member.Fail(fmt::format("\"{}\" is not a time within the clip's {} seconds", text, clipLength));
    }
    return time;
}

Keyframes::Keyframes(const Data& data, int width, ClipTiming timing) : interpolation(timing.interpolation) {
    // At width 3, [0, 90, 0] is one vector and [[0, 0, 0], [0, 90, 0]] is two keys.
    const bool isList = data.IsArray() && (width < 3 || (!data.Items().empty() && data.Items().front().IsArray()));
    if (data.IsObject()) {
        ReadTimedKeys(data, width, timing);
    } else if (isList) {
        ReadEvenKeys(data, width, timing);
    } else {
        keys.push_back({0.0f, ReadKeyValue(data, width)});
    }
    if (keys.empty()) {
        data.Fail("a track needs at least one key");
    }
    if (timing.loop && keys.size() > 1) {
        CloseLoop(timing.length);
    } else {
        FindSlopes();
    }
}

void Keyframes::ReadTimedKeys(const Data& data, int width, const ClipTiming& timing) {
    for (const Data& member : data.Members()) {
        if (member.Key() == "interpolation") {
            // Overrides the clip's interpolation for this track alone.
            interpolation = static_cast<Interpolation>(NamesOf(interpolation).Read(member));
        } else {
            keys.push_back({ReadKeyTime(member, timing.length), ReadKeyValue(member, width)});
        }
    }
    std::ranges::sort(keys, {}, &Key::time);
    // Equal times would make a zero span to divide by. They can be spelled differently: "1" and
    // "50%" collide in a 2 second clip.
    if (std::ranges::adjacent_find(keys, {}, &Key::time) != keys.end()) {
        data.Fail("two keys have the same time");
    }
}

void Keyframes::ReadEvenKeys(const Data& data, int width, const ClipTiming& timing) {
    const auto count = static_cast<float>(data.Items().size());
    // Four items over 2 seconds lie 0.5 apart in a loop, leaving the last stretch for the way back
    // to the first. Otherwise they lie 2 / 3 apart and the last falls on the end.
    const float spacing = timing.length / (timing.loop ? count : std::max(count - 1.0f, 1.0f));
    for (const Data& item : data.Items()) {
        keys.push_back({spacing * static_cast<float>(keys.size()), ReadKeyValue(item, width)});
    }
}

void Keyframes::CloseLoop(float length) {
    // Repeats the first key one length later, unless keys at both ends of the clip already close
    // the loop. Keys at 0.25 and 0.75 in a 1 second clip gain one at 1.25.
    if (keys.back().time < keys.front().time + length) {
        keys.push_back({keys.front().time + length, keys.front().value});
    }
    FindSlopes();

    Key beforeSeam = keys[keys.size() - 2];
    const Vec3 arriving = (keys.back().value - beforeSeam.value) / (keys.back().time - beforeSeam.time);
    const Vec3 leaving = (keys[1].value - keys[0].value) / (keys[1].time - keys[0].time);
    // Both ends share a slope, so the motion crosses the seam without a kink.
    keys.front().slope = keys.back().slope = SlopeBetween(arriving, leaving);

    if (keys.front().time > 0.0f) {
        // Covers the time before the first key: in the same example the key at 0.75 is repeated at
        // -0.25.
        beforeSeam.time -= length;
        keys.insert(keys.begin(), beforeSeam);
    }
}

void Keyframes::FindSlopes() {
    const auto secant = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // The first and last keys keep a slope of zero, so a curve that does not loop starts and ends
    // level.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].slope = SlopeBetween(secant(i - 1), secant(i));
    }
}

Vec3 Keyframes::Sample(float time) const {
    if (keys.empty()) {
        return {};
    }
    // Finds the first key after the time, so a time exactly on a key starts the segment that
    // follows it.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *(next - 1);
    if (next == keys.end() || interpolation == Interpolation::Step) {
        return last.value;
    }
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    if (interpolation == Interpolation::Linear) {
        return LerpUnclamped(last.value, next->value, t);
    }
    const float u = 1.0f - t;
    // A cubic Hermite curve. The first term eases between the values, the second adds the slopes
    // and vanishes at both keys. Slopes are per second, hence the factor span.
    return LerpUnclamped(last.value, next->value, t * t * (3.0f - 2.0f * t)) +
           (last.slope * u - next->slope * t) * (span * t * u);
}

} // namespace engine
