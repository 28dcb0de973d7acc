/*
 * Works out where the copies of a part stand. CopiesOf starts with one copy per position, then
 * passes the list through rows, scatter, ring and variation in that order, each working on what
 * the last one left. Counts therefore multiply: two positions, a repeat of 3 and a ring of 4 give
 * 24 copies.
 */
#include "engine/modelling/Copies.h"

#include "engine/modelling/Notation.h"

#include <algorithm>

namespace engine::modelling {
namespace {

constexpr int ScatterAttempts = 30;
constexpr std::size_t MostCopies = 20000;

void CheckTotal(std::size_t copies, const Data& place) {
    // Callers pass the product before building the new list, so a grid of 2000 by 2000 fails at
    // its second row without filling memory.
    if (copies > MostCopies) {
        place.Fail("this makes too many copies");
    }
}

std::vector<Vec3> PositionsOf(const Data& part) {
    if (part.Find("at") != nullptr && part.Find("on") != nullptr) {
        part["on"].Fail("a part has 'at' or 'on', not both");
    }
    const Data* place = part.Find("on") != nullptr ? part.Find("on") : part.Find("at");
    if (place == nullptr) {
        return {Vec3()};
    }
    // The first item tells a list of positions from a single [x, y, z].
    const bool several = place->IsArray() && !place->Items().empty() && place->Items().front().IsArray();
    return several ? ValueOf<std::vector<Vec3>>(*place) : std::vector{ValueOf<Vec3>(*place)};
}

/// Replaces each copy with a row of `count`.
void Row(std::vector<Copy>& copies, const Data& count, Vec3 step) {
    // Zero is allowed and leaves no copies, so the part vanishes.
    const int length = CountOf(count, 0, "repeat");
    CheckTotal(copies.size() * length, count);
    std::vector<Copy> row;
    for (const Copy& copy : copies) {
        for (int i = 0; i < length; ++i) {
            row.emplace_back(copy).position += step * static_cast<float>(i);
        }
    }
    copies = std::move(row);
}

void RepeatInRows(std::vector<Copy>& copies, const Data& counts, Vec3 step) {
    if (!counts.IsArray()) {
        Row(copies, counts, step);
        return;
    }
    if (counts.Items().size() != 3) {
        counts.Fail("a grid is three counts: [x, y, z]");
    }
    // Multiplying by an axis keeps one component of the step. Each row repeats the result of the
    // one before, so [2, 1, 3] gives six copies.
    Row(copies, counts.Items()[0], step * Axis::Right);
    Row(copies, counts.Items()[1], step * Axis::Up);
    Row(copies, counts.Items()[2], step * Axis::Forward);
}

void Scatter(std::vector<Copy>& copies, const Data& scatter, Seed seed) {
    scatter.AllowOnly({"count", "size", "spacing"});
    const std::size_t count = CountOf(scatter["count"], 0, "count");
    const Vec3 reach = ValueOf<Vec3>(scatter["size"]) * 0.5f;
    const float spacing = MemberOr(scatter, "spacing", 0.0f);
    CheckTotal(copies.size() * count, scatter);

    std::vector<Copy> scattered;
    std::size_t draw = 0;
    for (const Copy& copy : copies) {
        // Counted from what is already there, so a source copy that fell short does not pass its
        // shortage on to the next.
        const std::size_t goal = scattered.size() + count;
        // At most 30 attempts per wanted copy: a spacing too wide for the area gives fewer copies
        // instead of an endless loop.
        for (std::size_t attempt = 0; attempt < count * ScatterAttempts && scattered.size() < goal; ++attempt) {
            // `draw` also advances on rejected positions and across source copies, so each attempt
            // has its own seed.
            const Vec3 position = copy.position + seed[draw++].InCube() * reach;
            const auto isNear = [&](const Copy& other) { return Distance(other.position, position) < spacing; };
            // The distance is kept to all accepted copies, including those scattered around other
            // source copies.
            if (spacing <= 0.0f || std::ranges::none_of(scattered, isNear)) {
                scattered.emplace_back(copy).position = position;
            }
        }
    }
    copies = std::move(scattered);
}

void RepeatInRing(std::vector<Copy>& copies, const Data& ring) {
    ring.AllowOnly({"count", "radius", "axis", "arc", "start"});
    // At least 1, since a full circle divides by the count.
    const int count = CountOf(ring["count"], 1, "count");
    const Vec3 axis = DirectionOr(ring, "axis", Axis::Up);
    // The spoke must stand at right angles to the axis; one along it would not move when turned.
    const Vec3 spoke = (AxisIndex(axis) == 1 ? Axis::Forward : Axis::Up) * MemberOr(ring, "radius", 0.0f);
    const float arc = MemberOr(ring, "arc", 360.0f);
    const float start = MemberOr(ring, "start", 0.0f);
    // An arc has a copy at both ends; in a full circle those would be one.
    const float step = arc / static_cast<float>(std::abs(arc) < 360.0f ? std::max(count - 1, 1) : count);
    CheckTotal(copies.size() * count, ring);

    std::vector<Copy> turned;
    for (const Copy& copy : copies) {
        for (int i = 0; i < count; ++i) {
            // Four copies in a full circle stand 90 degrees apart; on an arc of 90 they stand at
            // 0, 30, 60 and 90 from the start.
            const Quat turn = AngleAxis(start + step * static_cast<float>(i), axis);
            // The ring is centred on the source copy, and each new copy turns along with its
            // spoke.
            turned.push_back({copy.position + turn * spoke, turn * copy.rotation, copy.scale});
        }
    }
    copies = std::move(turned);
}

void Vary(std::vector<Copy>& copies, const Data& vary, Seed seed) {
    vary.AllowOnly({"at", "rotate", "scale", "stretch"});
    const Vec3 shift = MemberOr(vary, "at", Vec3());
    const Vec3 turn = MemberOr(vary, "rotate", Vec3());
    const Vec2 scale = MemberOr(vary, "scale", Vec2(1.0f));
    const Vec3 stretch = MemberOr(vary, "stretch", Vec3());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        Copy& copy = copies[i];
        // Position, rotation, scale and stretch draw from separate seeds, so changing the range of
        // one leaves the others as they were.
        copy.position += seed[i][0].InCube() * shift;
        copy.rotation = FromEuler(seed[i][1].InCube() * turn) * copy.rotation;
        // "scale" is a range blended by one value for all axes, while "stretch" differs per axis:
        // [0.8, 1.2] at 0.5 gives 1, before stretching.
        copy.scale *= Lerp(scale.x, scale.y, seed[i][2].Value()) * (1.0f + seed[i][3].InCube() * stretch);
    }
}

} // namespace

std::vector<Copy> CopiesOf(const Data& part, Seed seed) {
    std::vector<Copy> copies;
    for (const Vec3& position : PositionsOf(part)) {
        copies.push_back({position, MemberOr(part, "rotate", Quat()), MemberOr(part, "scale", Vec3(1.0f))});
    }
    if (part.Find("repeat") != nullptr || part.Find("step") != nullptr) {
        RepeatInRows(copies, part["repeat"], ValueOf<Vec3>(part["step"]));
    }
    // Scattering comes before the ring, so the ring repeats the same scattered arrangement at each
    // of its places.
    if (const Data* scatter = part.Find("scatter")) {
        Scatter(copies, *scatter, seed.For("scatter"));
    }
    if (const Data* ring = part.Find("ring")) {
        RepeatInRing(copies, *ring);
    }
    if (const Data* vary = part.Find("vary")) {
        Vary(copies, *vary, seed.For("vary"));
    }
    return copies;
}

} // namespace engine::modelling
