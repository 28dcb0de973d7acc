/*
 * Turns an image's settings into triangles, either a picture sliced by its border or a shape with
 * soft edges. Build is the entry: it chooses the rectangle to draw, has BuildPicture or BuildShape
 * fill the mesh, and calls CutToFill where the fill amount must trim the result. Shapes come from
 * RingBuilder, whose rings must be added from the outermost inwards and closed last. A shape
 * filled along an axis is first shortened by FilledPart, while pictures and radial fills are built
 * whole and then cut.
 */
#include "engine/ui/Image.h"

#include "engine/math/Rects.h"
#include "engine/rendering/Texture.h"

#include <array>

namespace engine {
namespace {

/// Builds a rounded rectangle from the outside in, as rings of vertices joined by bands.
class RingBuilder {
public:
    // Corners get steps by the square root of their radius in pixels. A radius of 16 units at 0.5
    // units per pixel is 32 pixels, and 1.5 * 5.66 rounds up to 9 steps. The count is fixed here
    // because bands need rings of equal size.
    RingBuilder(UiMesh& mesh, const Rect& rect, float cornerRadius, float pixel)
        : mesh(mesh),
          rect(rect),
          halfSide(std::min(rect.width, rect.height) * 0.5f),
          radius(Clamp(cornerRadius, 0.0f, halfSide)),
          cornerSteps(Clamp(CeilToInt(1.5f * std::sqrt(radius / pixel)), 3, 32)) {}

    /// Adds the ring that lies `inset` inside the edge. `paint` gives the colour at a point.
    template <class Paint>
    void AddRing(float inset, Paint paint) {
        inset = std::min(inset, halfSide);
        // The corner centres stay put until the radius is used up; then the corners are sharp and
        // move inwards. With radius 8, an inset of 3 leaves radius 5 about the same centres, and
        // an inset of 10 leaves radius 0. Coinciding corner points are still all added.
        const float ringRadius = std::max(radius - inset, 0.0f);
        const Vec2 cornerCenter = rect.Size() * 0.5f - inset - ringRadius;
        const std::size_t start = mesh.vertices.size();
        constexpr std::array<Vec2, 4> Quadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= cornerSteps; ++step) {
                // A corner's last step has the same angle as the next corner's first, but another
                // centre, so joining the two gives the straight side.
                const float angle =
                    Pi * 0.5f * static_cast<float>(corner * cornerSteps + step) / static_cast<float>(cornerSteps);
                const Vec2 point = rect.Center() + cornerCenter * Quadrants[corner] +
                                   Vec2(std::cos(angle), std::sin(angle)) * ringRadius;
                mesh.vertices.push_back({point, {}, paint(point)});
            }
        }
        // The first ring has nothing outside it to join. Later ones join vertex by vertex, and the
        // modulo closes the loop.
        for (std::size_t i = 0; outer && i < RingSize(); ++i) {
            const std::size_t next = (i + 1) % RingSize();
            mesh.AddTriangle(*outer + i, *outer + next, start + i);
            mesh.AddTriangle(*outer + next, start + next, start + i);
        }
        outer = start;
    }

    /// Adds the two rings between which the shape fades in, over `width`.
    template <class Paint>
    void AddEdge(float width, Paint paint) {
        AddRing(-width * 0.5f, [&](Vec2 point) { return paint(point).WithAlpha(0.0f); });
        AddRing(width * 0.5f, paint);
    }

    /// Fills the last ring.
    void Close() {
        for (std::size_t i = 2; outer && i < RingSize(); ++i) {
            mesh.AddTriangle(*outer, *outer + i - 1, *outer + i);
        }
    }

private:
    std::size_t RingSize() const { return 4 * static_cast<std::size_t>(cornerSteps + 1); }

    UiMesh& mesh;
    Rect rect;
    float halfSide;
    float radius;
    int cornerSteps;
    // Where the previous ring starts. An index stays good when the vertex list grows and moves.
    std::optional<std::size_t> outer;
};

/// Working memory for cutting meshes.
struct CuttingTable {
    UiMesh whole;
    UiMesh half;
};

} // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("picture", &Image::picture)
        .Field("keepAspect", &Image::keepAspect)
        .Field("borderScale", &Image::borderScale)
        .Field("radius", &Image::radius)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillReversed", &Image::fillReversed)
        .Field("fillStart", &Image::fillStart)
        .Method("SetPicture", &Image::SetPicture)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetPicture(Ref<Texture> value) {
    Assign(picture, value, stale);
}

void Image::SetFill(Fill value, bool reversed) {
    Assign(fill, value, stale);
    Assign(fillReversed, reversed, stale);
}

void Image::SetFillAmount(float value) {
    // NaN fails every comparison, so the test for an empty fill in Build would let it through.
    Assign(fillAmount, std::isnan(value) ? 0.0f : Clamp01(value), stale);
}

void Image::Build(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) {
    mesh.texture = picture;
    if (IsEmpty(rect) || (fill != Fill::None && fillAmount <= 0.0f)) {
        return;
    }
    if (picture) {
        const Rect shown = PictureRect(rect);
        BuildPicture(mesh, shown);
        CutToFill(mesh, shown);
    } else {
        // A bar is shortened rather than cut, for as long as it has room for two round ends.
        const float ends = std::min({2.0f * radius, rect.width, rect.height});
        const Rect shown = FilledPart(rect, ends);
        BuildShape(mesh, shown, 1.0f / pixelsPerUnit);
        // A 200 by 20 bar of radius 10 filled to 0.05 should be 10 long, but is built 20 long, as
        // a disc, and cut at 10. At 0.5 it is built 100 long and needs no cut.
        if (fill == Fill::Radial || shown != FilledPart(rect, 0.0f)) {
            CutToFill(mesh, rect);
        }
    }
}

Rect Image::PictureRect(const Rect& rect) const {
    if (!keepAspect || picture->Width() <= 0 || picture->Height() <= 0) {
        return rect;
    }
    const Vec2 ratio = rect.Size() / picture->Size();
    const Vec2 size = picture->Size() * std::min(ratio.x, ratio.y);
    return RectAt(rect.Center() - size * 0.5f, size);
}

void Image::BuildPicture(UiMesh& mesh, const Rect& rect) const {
    const Vec4 border = picture->Border();
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    // The scale at which opposite borders would just meet. Borders of 10 and 10 pixels in a width
    // of 12 units allow 0.6, so the middle column is empty and skipped. Without a border, only the
    // middle cell remains.
    const Vec2 room = rect.Size() / glm::max(low + high, VectorEpsilon);
    const float scale = std::min({borderScale, room.x, room.y});
    const std::array<Vec2, 4> lines{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array<Vec2, 4> texels{Vec2(), low, picture->Size() - high, picture->Size()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return RectBetween({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            if (!IsEmpty(cell(lines))) {
                mesh.AddQuad(cell(lines), cell(texels), ColorAt((lines[row].y - rect.y) / rect.height),
                             ColorAt((lines[row + 1].y - rect.y) / rect.height));
            }
        }
    }
}

void Image::BuildShape(UiMesh& mesh, const Rect& rect, float pixel) const {
    if (shadow != Vec2() || shadowBlur > 0.0f) {
        RingBuilder shade(mesh, RectAt(rect.Min() + shadow, rect.Size()), radius, pixel);
        shade.AddEdge(std::max(shadowBlur, pixel), [&](Vec2) { return Faded(shadowColor); });
        shade.Close();
    }
    if (radius <= 0.0f && outline <= 0.0f) {
        mesh.AddQuad(rect, {}, ColorAt(0.0f), ColorAt(1.0f));
        return;
    }
    const auto face = [&](Vec2 point) { return ColorAt((point.y - rect.y) / rect.height); };
    RingBuilder body(mesh, rect, radius, pixel);
    if (outline > 0.0f) {
        const auto line = [&](Vec2) { return Faded(outlineColor); };
        // An outline of 3 with pixels of 1 puts the rings at -0.5, 0.5, 2.5 and 3.5. At least one
        // pixel of width keeps them in order.
        const float width = std::max(outline, pixel);
        body.AddEdge(pixel, line);
        body.AddRing(width - pixel * 0.5f, line);
        body.AddRing(width + pixel * 0.5f, face);
    } else {
        body.AddEdge(pixel, face);
    }
    body.Close();
}

Rect Image::FilledPart(const Rect& rect, float leastLength) const {
    if (fill != Fill::Horizontal && fill != Fill::Vertical) {
        return rect;
    }
    const int axis = fill == Fill::Horizontal ? 0 : 1;
    Vec2 size = rect.Size();
    size[axis] = std::max(size[axis] * Clamp01(fillAmount), leastLength);
    return RectAt(fillReversed ? rect.Max() - size : rect.Min(), size);
}

void Image::CutToFill(UiMesh& mesh, const Rect& rect) const {
    if (fill == Fill::None || fillAmount >= 1.0f) {
        return;
    }
    auto& [whole, half] = Service<CuttingTable>();
    whole = mesh;
    mesh.Clear();
    const float direction = fillReversed ? -1.0f : 1.0f;
    if (fill != Fill::Radial) {
        const Rect part = FilledPart(rect, 0.0f);
        const Vec2 axis = fill == Fill::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
        // The cut keeps the side that the last argument points to: leftwards from the end of a
        // normal horizontal fill, rightwards from the start of a reversed one.
        mesh.AddCut(whole, fillReversed ? part.Min() : part.Max(), -axis * direction);
        return;
    }
    // The way in which the hand is moving after that share of a turn.
    const auto onwards = [&](float turns) {
        const float angle = fillStart * DegToRad + direction * turns * 2.0f * Pi;
        return Vec2(std::cos(angle), -std::sin(angle)) * direction;
    };
    // Two straight cuts leave a wedge of at most half a turn. For 0.75 clockwise from the top, the
    // right half is therefore added whole, and the left half is cut to its lower quarter. For
    // 0.25, the right half is cut to its upper quarter.
    const bool pastHalf = fillAmount > 0.5f;
    if (pastHalf) {
        mesh.AddCut(whole, rect.Center(), onwards(0.0f));
    }
    half.Clear();
    half.AddCut(whole, rect.Center(), pastHalf ? -onwards(0.0f) : onwards(0.0f));
    mesh.AddCut(half, rect.Center(), -onwards(fillAmount));
}

} // namespace engine
