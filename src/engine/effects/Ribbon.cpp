/*
 * Builds camera-facing strips for lines and trails. Ribbon does the geometry from PointCount and
 * WorldPoint alone; LineRenderer serves its given points, and TrailRenderer serves marks that
 * Advance records behind the moving object. Trail marks are stored oldest first but served newest
 * first, so the start colour and width belong to the object's end.
 */
#include "engine/effects/Ribbon.h"

#include <algorithm>

namespace engine {

void Ribbon::Describe(TypeBuilder<Ribbon>& type) {
    type.Base<Effect>()
        .Field("startColor", &Ribbon::startColor)
        .Field("endColor", &Ribbon::endColor)
        .Field("startWidth", &Ribbon::startWidth)
        .Field("endWidth", &Ribbon::endWidth);
}

Bounds Ribbon::WorldBounds() const {
    // Starting from a real point keeps the world's origin out of the box. Without points, the box
    // sits at the object.
    Bounds bounds = Bounds::FromCenter(PointCount() > 0 ? WorldPoint(0) : GetTransform().Position(), {});
    for (int i = 0; i < PointCount(); ++i) {
        bounds.Encapsulate(Bounds::FromCenter(WorldPoint(i), Vec3(std::max(startWidth, endWidth))));
    }
    return bounds;
}

void Ribbon::BuildTriangles(const Viewpoint& view, TriangleList& triangles) {
    const int last = PointCount() - 1;
    float length = 0.0f;
    for (int i = 0; i < last; ++i) {
        length += Distance(WorldPoint(i), WorldPoint(i + 1));
    }
    float travelled = 0.0f;
    // A strip of no length draws nothing, which also keeps `share` from dividing by zero.
    for (int i = 0; length > 0.0f && i <= last; ++i) {
        const Vec3 point = WorldPoint(i);
        const Vec3 before = WorldPoint(std::max(i - 1, 0));
        const Vec3 after = WorldPoint(std::min(i + 1, last));
        travelled += Distance(before, point);
        const float share = travelled / length;
        // Both neighbouring stretches are normalized before they are added, so a long one does not
        // outweigh a short one at a corner. At either end one neighbour is the point itself, and
        // the other stretch alone sets the direction.
        const Vec3 across =
            Normalized(Cross(Normalized(point - before) + Normalized(after - point), point - view.position));
        // The cross product vanishes when the strip runs straight at the camera, so the view's
        // right then gives it a width.
        const Vec3 half = (IsZero(across) ? view.right : across) * (Lerp(startWidth, endWidth, share) * 0.5f);
        const Color color = Lerp(startColor, endColor, share);

        const auto left = static_cast<std::uint32_t>(triangles.vertices.size());
        triangles.vertices.push_back({point - half, {share, 0.0f}, color});
        triangles.vertices.push_back({point + half, {share, 1.0f}, color});
        if (i > 0) {
            // Two triangles join this pair of vertices to the previous pair. For the second point
            // of an empty list `left` is 2, giving 0, 1, 2 and 2, 1, 3.
            triangles.indices.insert(triangles.indices.end(), {left - 2, left - 1, left, left, left - 1, left + 1});
        }
    }
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<Ribbon>().Field("points", &LineRenderer::points).Field("local", &LineRenderer::local);
}

Vec3 LineRenderer::WorldPoint(int index) const {
    return local ? GetTransform().TransformPoint(points[index]) : points[index];
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<Ribbon>()
        .Field("time", &TrailRenderer::time)
        .Field("spacing", &TrailRenderer::spacing)
        .Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnEnable() {
    Ribbon::OnEnable();
    Wake();
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

bool TrailRenderer::Advance() {
    for (Mark& mark : marks) {
        mark.age += Time::Delta();
    }
    const Mark head{GetTransform().Position()};
    const std::size_t count = marks.size();
    // The last mark moves with the object until it is more than `spacing` from the one before;
    // then it stays as a corner and a new head is added. Being replaced each time, the head keeps
    // an age of 0.
    if (count >= 2 && Distance(marks[count - 1].position, marks[count - 2].position) <= spacing) {
        marks.back() = head;
    } else {
        marks.push_back(head);
    }
    Shorten();
    return true;
}

void TrailRenderer::Shorten() {
    // The oldest mark can go only once the next one is also too old, since until then part of the
    // stretch between them is still visible.
    while (marks.size() >= 2 && marks[1].age >= time) {
        marks.erase(marks.begin());
    }
    // The tail slides along its last stretch, where dropping it whole would jerk.
    if (marks.size() >= 2 && marks[0].age > time) {
        // With a time of 0.3 and ages of 0.35 and 0.25, the tail moves halfway to the next mark.
        // The loop above leaves that mark younger than `time`, so the two ages differ.
        marks[0] = {Lerp(marks[0].position, marks[1].position, InverseLerp(marks[0].age, marks[1].age, time)), time};
    }
}

} // namespace engine
