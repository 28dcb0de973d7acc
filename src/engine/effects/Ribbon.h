#pragma once

#include "engine/effects/Effect.h"

#include <vector>

namespace engine {

/// Base of lines and trails: a strip through points that always turns its face to the camera. A texture runs along
/// it, from u 0 at the start to 1 at the end.
class Ribbon : public Effect {
public:
    static void Describe(TypeBuilder<Ribbon>& type);

    Color startColor = Color::White;
    Color endColor = Color::White;
    float startWidth = 0.05f; ///< Metres.
    float endWidth = 0.05f;

    /// How many points it runs through.
    virtual int PointCount() const = 0;

    bool HasTriangles() const override { return PointCount() >= 2; }
    Bounds WorldBounds() const override;
    void BuildTriangles(const Viewpoint& view, TriangleList& triangles) override;

protected:
    virtual Vec3 WorldPoint(int index) const = 0;
};

/// A ribbon through given points: a tracer, a beam, a rope.
class LineRenderer final : public Ribbon {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    std::vector<Vec3> points;
    bool local = false; ///< The points are in the object's space, not in the world.

    /// Makes it one straight stretch.
    void SetEnds(Vec3 start, Vec3 end) { points = {start, end}; }
    int PointCount() const override { return static_cast<int>(points.size()); }

private:
    Vec3 WorldPoint(int index) const override;
};

/// A ribbon that starts at its object and runs back along the way that it came. Disabling it erases it.
class TrailRenderer final : public Ribbon {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    float time = 0.3f;    ///< Seconds that it reaches back.
    float spacing = 0.1f; ///< Metres between its corners, at the least.

    /// Erases it, so that a jump leaves no streak.
    void Clear() { marks.clear(); }
    int PointCount() const override { return static_cast<int>(marks.size()); }

private:
    struct Mark {
        Vec3 position;
        float age = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;
    bool Advance() override;
    Vec3 WorldPoint(int index) const override { return marks[marks.size() - 1 - index].position; }
    void Shorten();

    std::vector<Mark> marks; ///< Oldest first. The last one follows the object.
};

} // namespace engine
