/*
 * Answers gap, sweep and overlap queries on one shape, and owns the Bullet shapes made from it.
 * GapTo and Meet take the probe into the shape's frame, measure there with the functions of
 * Proximity, and turn the result back to the world. For a mesh, Bullet's tree only picks the
 * triangles worth measuring. Holds works differently: it runs Bullet's convex solver on the convex
 * forms, or on one against the triangles of a mesh.
 */
#include "engine/physics/geometry/Solid.h"

#include "engine/physics/geometry/BulletMath.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

// In metres, in place of Bullet's much wider default of 0.04.
constexpr float MeshMargin = 0.005f;

// Hands each triangle that Bullet reports to a callable. The corners are copied, as Bullet lends
// them only for the call.
template <class Visit>
class TriangleVisitor final : public btTriangleCallback {
public:
    explicit TriangleVisitor(Visit visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        visit(Triangle{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }

private:
    Visit visit;
};

std::unique_ptr<btConvexShape> MakeRound(const Shape& shape) {
    // Bullet wants the length between the centres of the caps, not the full height: radius 0.5 and
    // height 2 give 1.
    const float length = 2.0f * shape.tip[shape.axis];
    if (length == 0.0f) {
        return std::make_unique<btSphereShape>(shape.radius);
    }
    switch (shape.axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(shape.radius, length);
    case 1: return std::make_unique<btCapsuleShape>(shape.radius, length);
    default: return std::make_unique<btCapsuleShapeZ>(shape.radius, length);
    }
}

std::unique_ptr<btConvexShape> MakeHull(const Shape& shape) {
    auto hull = std::make_unique<btConvexHullShape>(&shape.vertices.front().x, static_cast<int>(shape.vertices.size()),
                                                    static_cast<int>(sizeof(Vec3)));
    hull->setMargin(MeshMargin);
    hull->optimizeConvexHull();
    // The cached bounds include the margin, so they are worked out again after it has changed.
    hull->recalcLocalAabb();
    return hull;
}

// The solver measures without margins, so they are added back here. For Bullet's spheres and
// capsules the margin is the whole radius. If the solver finds neither a gap nor a penetration,
// the answer is no touch.
bool Touch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults result{};
    const bool apart = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), result);
    return apart ? result.distance < a.getMargin() + b.getMargin()
                 : result.status == btGjkEpaSolver2::sResults::Penetrating;
}

Probe ToLocal(const RigidPose& pose, const Probe& probe) {
    return {pose.ToLocal(probe.a), pose.ToLocal(probe.b), probe.radius};
}

std::optional<SurfacePoint> ToWorld(const RigidPose& pose, const std::optional<SurfacePoint>& local) {
    if (!local) {
        return std::nullopt;
    }
    // The pose has no scale, so the distance holds in both frames.
    return SurfacePoint{pose.ToWorld(local->point), pose.rotation * local->normal, local->distance};
}

} // namespace

Solid::Solid(Shape source) : shape(std::move(source)) {
    if (!shape.indices.empty()) {
        // Bullet keeps pointers into `shape.vertices` and `shape.indices` and copies nothing, so
        // neither vector may change or move while the mesh lives. The mesh in turn points to
        // `triangleList`, which is declared before it and so is destroyed after it.
        triangleList = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(shape.indices.size() / 3), shape.indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(shape.vertices.size()), &shape.vertices.front().x, static_cast<int>(sizeof(Vec3)));
        triangles = std::make_unique<btBvhTriangleMeshShape>(triangleList.get(), true);
        triangles->setMargin(MeshMargin);
    }
}

// Defined here because the header only declares the Bullet types, and unique_ptr needs them
// complete to delete them.
Solid::~Solid() = default;

// The form is made once and kept, so Bullet may hold on to the reference for as long as this Solid
// lives.
btConvexShape& Solid::Convex() const {
    if (!convex) {
        switch (shape.kind) {
        case Shape::Kind::Box: convex = std::make_unique<btBoxShape>(ToBullet(shape.extents)); break;
        case Shape::Kind::Capsule: convex = MakeRound(shape); break;
        case Shape::Kind::Triangles: convex = MakeHull(shape); break;
        }
    }
    return *convex;
}

// An empty mesh has neither triangles nor points for a hull, so IsEmpty has to be ruled out before
// asking for either form.
btCollisionShape& Solid::Exact() const {
    return triangles ? static_cast<btCollisionShape&>(*triangles) : Convex();
}

Bounds Solid::BoundsAt(const RigidPose& pose) const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    // Turning a capsule moves only its tip, as the radius reaches equally far every way. For the
    // others, the absolute axes add up what each extent contributes: a unit box turned by 45
    // degrees about Y reaches 1.41 along X.
    const Vec3 reach = shape.kind == Shape::Kind::Capsule
                           ? glm::abs(axes * shape.tip) + shape.radius
                           : glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * shape.extents;
    return {pose.position - reach, pose.position + reach};
}

std::optional<SurfacePoint> Solid::GapTo(const RigidPose& pose, const Probe& probe, float within) const {
    const Probe local = ToLocal(pose, probe);
    const auto gap = shape.kind == Shape::Kind::Triangles ? GapToTriangles(local, within) : GapToPrimitive(local);
    // The search for triangles goes by boxes and can return one beyond `within`, and primitives
    // ignore the limit, so it is checked here for both.
    return gap && gap->distance <= within ? ToWorld(pose, gap) : std::nullopt;
}

std::optional<SurfacePoint> Solid::Meet(const RigidPose& pose, const Sweep& sweep) const {
    const Sweep local{ToLocal(pose, sweep.probe), glm::conjugate(pose.rotation) * sweep.direction, sweep.range,
                      sweep.startInside};
    return ToWorld(pose, shape.kind == Shape::Kind::Triangles
                             ? MeetTriangles(local)
                             : local.Against([this](const Probe& probe) { return GapToPrimitive(probe); }));
}

bool Solid::Holds(const RigidPose& pose, const Solid& other, const RigidPose& otherPose) const {
    // Working in the other's frame leaves its triangles as they are stored, and only this pose has
    // to be converted.
    const btTransform relative = ToBullet(otherPose.Inverted() * pose);
    if (!other.triangles) {
        return Touch(Convex(), relative, other.Convex(), btTransform::getIdentity());
    }
    bool touches = false;
    TriangleVisitor visitor([&](const Triangle& corners) {
        btTriangleShape triangle(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]));
        // With the default margin, a triangle would count as touched from 4 centimetres further
        // away.
        triangle.setMargin(0.0f);
        // Bullet visits all the triangles in the box regardless, so after the first touch the
        // solver is skipped.
        touches = touches || Touch(Convex(), relative, triangle, btTransform::getIdentity());
    });
    const Bounds around = BoundsAt(otherPose.Inverted() * pose);
    other.triangles->processAllTriangles(&visitor, ToBullet(around.min), ToBullet(around.max));
    return touches;
}

SurfacePoint Solid::GapToPrimitive(const Probe& probe) const {
    return shape.kind == Shape::Kind::Box ? GapToBox(probe, shape.extents)
                                          : GapToCapsule(probe, shape.tip, shape.radius);
}

std::optional<SurfacePoint> Solid::GapToTriangles(const Probe& probe, float within) const {
    std::optional<SurfacePoint> nearest;
    TriangleVisitor visitor([&](const Triangle& triangle) {
        const SurfacePoint gap = GapToTriangle(probe, triangle);
        if (!nearest || gap.distance < nearest->distance) {
            nearest = gap;
        }
    });
    if (triangles) {
        const Bounds around = probe.GetBounds();
        triangles->processAllTriangles(&visitor, ToBullet(around.min - within), ToBullet(around.max + within));
    }
    return nearest;
}

// The sweep is a copy because each hit shortens its range. Triangles further off are then given up
// early, and the nearest hit remains.
std::optional<SurfacePoint> Solid::MeetTriangles(Sweep sweep) const {
    std::optional<SurfacePoint> first;
    TriangleVisitor visitor([&](const Triangle& triangle) {
        auto met = sweep.Against([&](const Probe& probe) { return GapToTriangle(probe, triangle); });
        if (met && (!first || met->distance < first->distance)) {
            if (sweep.probe.radius == 0.0f) {
                // A ray ends on the surface, where the direction to it is only noise.
                met->normal = FaceNormal(triangle, -sweep.direction);
            }
            first = met;
            sweep.range = met->distance;
        }
    });
    const Vec3 from = sweep.probe.GetBounds().Center();
    // The tolerance gives the box of a ray some thickness.
    const Vec3 reach = sweep.probe.GetBounds().Extents() + Sweep::Tolerance;
    // The range may be far longer than the mesh is wide. No vertex lies further from the origin
    // than the length of the extents, so from 10 m away, with extents of length 2, a cast of 12 m
    // passes everything.
    const float length = std::min(sweep.range, Length(from) + Length(shape.extents)) + MeshMargin;
    triangles->performConvexcast(&visitor, ToBullet(from), ToBullet(from + sweep.direction * length), ToBullet(-reach),
                                 ToBullet(reach));
    return first;
}

} // namespace engine
