/*
 * Builds the faces of the basic shapes from the data of a part. `FindShape` looks a name up in a
 * table whose entries point to the Make functions. Several of these describe a stack of rings,
 * which `Loft` joins into walls; round shapes first pass a profile through `Revolve`. They lean on
 * `Solid::AddFace` to drop repeated points and faces without area, so poles, tips and bevels of 0
 * need no special cases.
 */
#include "engine/modelling/Shapes.h"

#include "engine/modelling/Notation.h"
#include "engine/modelling/Outline.h"

#include <algorithm>

namespace engine::modelling {
namespace {

/// A cross-section, clockwise when seen from the next one.
using Ring = std::vector<Vec3>;

/// The walls between successive rings, which all have the same number of points.
Solid Loft(const std::vector<Ring>& rings) {
    Solid solid;
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        const Ring& low = rings[band];
        const Ring& high = rings[band + 1];
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            // Where a ring shrinks to a point, as at the tip of a cone, `high[next]` and `high[i]`
            // coincide and `AddFace` makes a triangle of the four points.
            solid.AddFace({low[i], low[next], high[next], high[i]}, static_cast<int>(band));
        }
    }
    return solid;
}

/// A loft with both ends closed. The end rings must be convex.
Solid CappedLoft(const std::vector<Ring>& rings) {
    Solid solid = Loft(rings);
    // The first ring is clockwise as seen from inside the shape, so it is reversed to face
    // outwards. Both caps keep band -1, which sets them apart from the walls.
    solid.AddFace({rings.front().rbegin(), rings.front().rend()});
    solid.AddFace(rings.back());
    return solid;
}

/// Starts half a step round, so that four sides make a square along the axes.
Ring Circle(float radius, float height, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // With four sides the angles are 45, 135, 225 and 315 degrees. The radius reaches to the
        // corners, so the flat sides lie nearer to the centre.
        const float angle = 2.0f * Pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        ring.emplace_back(std::sin(angle) * radius, height, std::cos(angle) * radius);
    }
    return ring;
}

Ring AtHeight(const std::vector<Vec2>& plan, float height) {
    Ring ring;
    for (const Vec2& point : plan) {
        ring.emplace_back(point.x, height, point.y);
    }
    return ring;
}

float BevelOf(const Data& part, float most) {
    return Clamp(MemberOr(part, "bevel", 0.0f), 0.0f, most);
}

/// Lays a shape that was made along y along the part's axis.
Solid AlongAxis(Solid solid, const Data& part) {
    const Vec3 axis = DirectionOr(part, "axis", Axis::Up);
    // Up and down would both give a turn of 0 by the formula, hence the case for down. Right gives
    // -90 degrees about z and forward 90 about x. These are rotations, never mirrorings, so the
    // faces stay the right way out.
    const Vec3 turn = axis.y < 0.0f ? Vec3(180, 0, 0) : Vec3(axis.z, 0, -axis.x) * 90.0f;
    solid.Apply(ComposeMatrix({}, FromEuler(turn), Vec3(1.0f)));
    return solid;
}

/// Sweeps a profile of (radius, height) points round the part's axis.
Solid Revolve(const std::vector<Vec2>& profile, const Data& part) {
    const int sides = CountOr(part, "sides", 3, 8);
    std::vector<Ring> rings;
    float volume = 0.0f;
    Vec2 last = profile.front();
    for (const Vec2& point : profile) {
        rings.push_back(Circle(point.x, point.y, sides));
        // The volume of a slice of a cone, without the factor of pi / 3; only the sign matters. A
        // profile that runs downwards comes out negative. In a closed one, an outer wall of radius
        // 2 going up by 1 adds 12 and an inner wall of radius 1 coming down takes off 3, so the
        // sum stays positive.
        volume += (last.x * last.x + last.x * point.x + point.x * point.x) * (point.y - last.y);
        last = point;
    }
    // A profile that returns to its start, like that of a ring, already encloses its volume; caps
    // would cut through it.
    const bool open = MemberOr(part, "open", false) || profile.front() == profile.back();
    Solid solid = open ? Loft(rings) : CappedLoft(rings);
    if (volume < 0.0f) {
        solid.TurnInsideOut();
    }
    return AlongAxis(std::move(solid), part);
}

Solid MakeBox(const Data& value, const Data& part) {
    const Vec3 half = SizeOf<3>(value) * 0.5f;
    const float bevel = BevelOf(part, std::min({half.x, half.y, half.z}));
    const Vec3 flat = half - bevel;
    // Eight points, the corners cut between `flat` and the outer sides. With x and z at `flat`,
    // they fall together in pairs and leave a rectangle, yet the count stays at eight, as `Loft`
    // needs.
    const auto section = [&](float x, float z, float height) {
        return AtHeight({{flat.x, z},
                         {x, flat.z},
                         {x, -flat.z},
                         {flat.x, -z}, //
                         {-flat.x, -z},
                         {-x, -flat.z},
                         {-x, flat.z},
                         {-flat.x, z}},
                        height);
    };
    // The outer sections span the height between the bevels, the smaller ones close it off. With a
    // bevel of 0, each end section equals its neighbour, the bands between them have no area, and
    // six rectangles remain.
    return CappedLoft({section(flat.x, flat.z, -half.y), section(half.x, half.z, -flat.y),
                       section(half.x, half.z, flat.y), section(flat.x, flat.z, half.y)});
}

Solid MakeCylinder(const Data& value, const Data& part) {
    const Vec2 size = SizeOf<2>(value);
    const float radius = size.x;
    const float end = size.y * 0.5f;
    const float bevel = BevelOf(part, std::min(radius, end));
    // Radius 1, height 2 and bevel 0.25 give (0.75, -1), (1, -0.75), (1, 0.75), (0.75, 1).
    return Revolve({{radius - bevel, -end}, {radius, bevel - end}, {radius, end - bevel}, {radius - bevel, end}}, part);
}

Solid MakeCone(const Data& value, const Data& part) {
    const Vec2 size = SizeOf<2>(value);
    // The ring at the tip has radius 0, so its cap has no area and is dropped.
    return Revolve({{size.x, size.y * -0.5f}, {0.0f, size.y * 0.5f}}, part);
}

Solid MakeSphere(const Data& value, const Data& part) {
    const int rings = CountOr(part, "rings", 2, 5);
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float angle = Pi * static_cast<float>(i) / static_cast<float>(rings);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    Solid solid = Revolve(profile, part);
    // Scales after `Revolve` has turned the sphere to its axis, so the three radii belong to the
    // part's own x, y and z, whichever way the poles point.
    solid.Apply(ComposeMatrix({}, {}, SizeOf<3>(value)));
    return solid;
}

Solid MakeLathe(const Data& value, const Data& part) {
    const auto profile = ValueOf<std::vector<Vec2>>(value);
    if (profile.size() < 2 || std::ranges::any_of(profile, [](Vec2 point) { return point.x < 0.0f; })) {
        value.Fail("a profile is two or more points [radius, height], with no radius below 0");
    }
    return Revolve(profile, part);
}

/// Adds a triangle of the unit sphere, split in four `splits` times over.
void AddBulgingTriangle(Solid& solid, Vec3 a, Vec3 b, Vec3 c, int splits) {
    if (splits == 0) {
        solid.AddFace({a, b, c});
        return;
    }
    // Pushing the middle of an edge out to the sphere makes it bulge. The triangle across the edge
    // computes the same point from the same two ends, so no gap opens. Each split multiplies the
    // faces by four: 20 become 1280 after three.
    const Vec3 ab = Normalized(a + b);
    const Vec3 bc = Normalized(b + c);
    const Vec3 ca = Normalized(c + a);
    AddBulgingTriangle(solid, a, ab, ca, splits - 1);
    AddBulgingTriangle(solid, ab, b, bc, splits - 1);
    AddBulgingTriangle(solid, ca, bc, c, splits - 1);
    AddBulgingTriangle(solid, ab, bc, ca, splits - 1);
}

/// An icosahedron: two pentagons, half a step apart, between two poles.
Solid MakeBlob(const Data& value, const Data& part) {
    const int splits = CountOr(part, "detail", 0, 0);
    if (splits > 3) {
        part["detail"].Fail("detail runs from 0 to 3");
    }
    const float height = 1.0f / std::sqrt(5.0f);
    // Puts the corners on the unit sphere: 0.2 for the height squared and 0.8 for the radius
    // squared make 1. Of ten positions, the upper pentagon uses the even ones and the lower the
    // odd ones, which gives the half step between them.
    const Ring high = Circle(2.0f * height, height, 10);
    const Ring low = Circle(2.0f * height, -height, 10);
    Solid solid;
    for (std::size_t i = 0; i < 10; i += 2) {
        AddBulgingTriangle(solid, high[i], high[(i + 2) % 10], Axis::Up, splits);
        AddBulgingTriangle(solid, high[i], low[i + 1], high[(i + 2) % 10], splits);
        AddBulgingTriangle(solid, low[i + 1], low[(i + 3) % 10], high[(i + 2) % 10], splits);
        AddBulgingTriangle(solid, low[i + 1], Axis::Down, low[(i + 3) % 10], splits);
    }
    solid.Apply(ComposeMatrix({}, {}, SizeOf<3>(value)));
    return solid;
}

/// Turns a shape that was drawn in (x, z) and faces up, so that its drawing stands upright and it faces along `axis`.
void StandUp(Solid& solid, Vec3 axis) {
    // The columns say where x, y and z of the drawing go. For some axes, such as forward, this
    // mirrors the shape; `Solid::Apply` notices and reverses the faces.
    Mat4 matrix;
    matrix[0] = Vec4(AxisIndex(axis) == 0 ? Axis::Forward : Axis::Right, 0.0f);
    matrix[1] = Vec4(axis, 0.0f);
    matrix[2] = Vec4(AxisIndex(axis) == 1 ? Axis::Forward : Axis::Up, 0.0f);
    solid.Apply(matrix);
}

Solid MakeExtrusion(const Data& value, const Data& part) {
    const Outline outline(ValueOf<std::vector<Vec2>>(value));
    const auto triangles = outline.Triangulate();
    if (!triangles) {
        value.Fail("an outline is three or more points that enclose an area, and must not cross itself");
    }
    const float end = part["depth"].AsFloat() * 0.5f;
    if (end < 0.0f) {
        part["depth"].Fail("a depth cannot be below 0");
    }
    const float bevel = BevelOf(part, end);
    const Ring bottom = AtHeight(outline.Inset(bevel), -end);
    const Ring top = AtHeight(outline.Inset(bevel), end);
    // Depth 2 and bevel 0.25 put the rings at -1, -0.75, 0.75 and 1, the full outline on the
    // middle two. At depth 0 the walls have no area and a sheet with two faces is left.
    Solid solid = Loft({bottom, AtHeight(outline.Points(), bevel - end), AtHeight(outline.Points(), end - bevel), top});
    // The outline may be concave, so its ends are closed with triangles instead of `CappedLoft`.
    // Their indices fit the inset rings because `Inset` keeps the order of the points.
    for (const auto& [a, b, c] : *triangles) {
        solid.AddFace({top[a], top[b], top[c]});
        solid.AddFace({bottom[c], bottom[b], bottom[a]});
    }
    StandUp(solid, DirectionOr(part, "axis", Axis::Forward));
    return solid;
}

Solid MakeQuad(const Data& value, const Data& part) {
    const Vec2 size = SizeOf<2>(value);
    const Data* cells = part.Find("cells");
    const std::vector<Data> counts = cells != nullptr ? OneOrMany(*cells) : std::vector<Data>();
    // A single number serves for both directions; [4, 2] means four columns and two rows.
    const int columns = counts.empty() ? 1 : CountOf(counts.front(), 1, "cells");
    const int rows = counts.empty() ? 1 : CountOf(counts.back(), 1, "cells");
    const auto point = [&](int column, int row) {
        // Centres the grid: with width 2 and four columns, x runs -1, -0.5, 0, 0.5, 1.
        const Vec2 plan = (Vec2(column, row) / Vec2(columns, rows) - 0.5f) * size;
        return Vec3(plan.x, 0.0f, plan.y);
    };
    Solid solid;
    for (int row = 0; row < rows; ++row) {
        for (int x = 0; x < columns; ++x) {
            solid.AddFace({point(x, row), point(x, row + 1), point(x + 1, row + 1), point(x + 1, row)}, row);
        }
    }
    StandUp(solid, DirectionOr(part, "axis", Axis::Up));
    return solid;
}

Solid MakeTube(const Data& value, const Data& part) {
    const auto path = ValueOf<std::vector<Vec3>>(value);
    // Two equal neighbours would leave a stretch without a direction.
    if (path.size() < 2 || std::ranges::adjacent_find(path) != path.end()) {
        value.Fail("a path is two or more points [x, y, z], each different from the one before");
    }
    const auto radius = ValueOf<Vec2>(part["radius"]);
    const int sides = CountOr(part, "sides", 3, 6);
    const std::size_t last = path.size() - 1;

    // The frame is carried from stretch to stretch, so the tube never twists.
    Vec3 heading = Normalized(path[1] - path[0]);
    // The quarter turn takes the y axis, round which `Circle` draws, to forward; `LookRotation`
    // then takes forward to the heading.
    Quat frame = LookRotation(heading) * FromEuler(90, 0, 0);
    std::vector<Ring> rings;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 onward = i < last ? Normalized(path[i + 1] - path[i]) : heading;
        const Vec3 mitre = Normalized(heading + onward);
        Ring ring = Circle(Lerp(radius.x, radius.y, static_cast<float>(i) / static_cast<float>(last)), 0.0f, sides);
        for (Vec3& point : ring) {
            const Vec3 spoke = frame * point;
            // Slides the point along the tube onto the plane that halves the bend, so both
            // stretches meet in one ring. At a right angle, the outermost point moves on by the
            // radius. The floor of 0.3 takes over for bends beyond about 145 degrees, where the
            // point would shoot far ahead.
            point = path[i] + spoke - heading * (Dot(spoke, mitre) / std::max(Dot(heading, mitre), 0.3f));
        }
        rings.push_back(std::move(ring));
        frame = FromToRotation(heading, onward) * frame;
        heading = onward;
    }
    return MemberOr(part, "open", false) ? Loft(rings) : CappedLoft(rings);
}

// `FindShape` returns pointers into this table, which lasts as long as the program.
constexpr Shape Shapes[] = {
    {"box", "bevel axis", MakeBox},
    {"cylinder", "bevel axis sides open", MakeCylinder},
    {"cone", "axis sides open", MakeCone},
    {"sphere", "axis sides rings bands", MakeSphere},
    {"blob", "detail", MakeBlob},
    {"lathe", "axis sides open bands", MakeLathe},
    {"extrude", "depth bevel axis", MakeExtrusion},
    {"quad", "axis cells bands", MakeQuad},
    {"tube", "radius sides open bands", MakeTube},
};

} // namespace

const Shape* FindShape(std::string_view name) {
    const Shape* found = std::ranges::find(Shapes, name, &Shape::name);
    return found == std::end(Shapes) ? nullptr : found;
}

} // namespace engine::modelling
