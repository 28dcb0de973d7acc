/*
 * Finds how far a character's capsule gets when swept through the colliders that block it. Offset,
 * flags and touches build up in one record, and the capsule is placed by that offset, so a sweep
 * starts where the last one ended. Sliding, walking, rising and falling all rest on the same swept
 * advance and differ in what stops them and how they turn at a surface. A step up is tried on the
 * same record, which is put back if it gains too little.
 */
#include "engine/physics/simulation/CharacterMove.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxSlides = 5;
/// Lesser overlaps, heights and gains are rounding, in metres.
constexpr float Slop = 0.001f;
constexpr float LeastMotion = 1e-6f;
/// How far from an edge the surface behind it is sampled.
constexpr float EdgeInset = 0.02f;

} // namespace

CharacterMove::CharacterMove(const CharacterBody& body, const ColliderProxy& collider)
    : body(body), collider(collider), world(Service<PhysicsWorld>()) {
    const Shape& shape = collider.GetSolid()->GetShape();
    start = {collider.Pose().ToWorld(-shape.tip), collider.Pose().ToWorld(shape.tip),
             shape.radius + std::max(body.SkinWidth(), 0.0f)};
    // A limit of 45 degrees gives 0.707 - 0.001 = 0.706. The clamp to 85 keeps the result above
    // zero, about 0.086, so that `Walk` can divide by the y of a ground normal.
    leastGroundNormal = std::cos(Clamp(body.SlopeLimit(), 1.0f, 85.0f) * DegToRad) - Slop;
}

void CharacterMove::Recover() {
    for (int i = 0; i < MaxSlides; ++i) {
        SurfacePoint deepest;
        for (const ColliderProxy* other : world.Tree().Within(Capsule().GetBounds(), BlockingLayers())) {
            // A simulated body is the one to give way.
            const auto gap = IsBlockedBy(*other) && !other->IsSimulated() ? other->GapTo(Capsule()) : std::nullopt;
            if (gap && gap->distance < deepest.distance) {
                deepest = *gap;
            }
        }
        if (deepest.distance > -Slop) {
            return;
        }
        // Undoes the deepest overlap, then measures again, as one push can clear or cause others.
        // A distance of -0.03 becomes a swept push of 0.03 along the normal.
        Slide(deepest.normal * -deepest.distance, [](const Encounter&) { return false; });
    }
}

void CharacterMove::Travel(Vec3 motion) {
    if (motion.y > 0.0f) {
        Rise(motion.y);
    }
    const Vec3 sideways = Flattened(motion);
    const Progress before = progress;
    if (!Walk(sideways) && motion.y <= 0.0f && body.StepOffset() > 0.0f) {
        // The attempt starts where the walk began, not at the wall. With 0.1 m wanted, the gain
        // must exceed 0.01 * 0.01 = 0.0001, which is 1 mm further along than walking got.
        // Otherwise the walk's offset, flags and touches all return.
        const Progress walked = std::exchange(progress, before);
        if (!StepUp(sideways) || Dot(progress.offset - walked.offset, sideways) <= 0.01f * SqrLength(sideways)) {
            progress = walked;
        }
    }
    if (motion.y < 0.0f) {
        Fall(-motion.y);
    }
}

LayerMask CharacterMove::BlockingLayers() const {
    return world.CollisionMask(collider.Layer());
}

bool CharacterMove::IsBlockedBy(const ColliderProxy& other) const {
    return !other.IsTrigger() && collider.MayTouch(other) &&
           !other.Owner().GetTransform().IsChildOf(body.GetTransform());
}

bool CharacterMove::IsGround(const Encounter& touch) const {
    const SurfacePoint& place = touch.place;
    if (place.normal.y >= leastGroundNormal) {
        return true;
    }
    if (place.normal.y <= 0.0f || place.point.y - FootHeight() > body.StepOffset() + Slop) {
        return false;
    }
    // The round foot meets the edge of a step at a steep angle. What counts is the tread behind it.
    const Vec3 aboveTread = place.point + (2.0f * Axis::Up - Normalized(Flattened(place.normal))) * EdgeInset;
    // The probe is a point that starts 4 cm above the contact and 2 cm in from the edge. Going
    // down 8 cm, it finds a tread at most 4 cm below the contact.
    const auto tread = touch.collider->Meet({Probe::Sphere(aboveTread, 0.0f), Axis::Down, 4.0f * EdgeInset});
    return tread && tread->normal.y >= leastGroundNormal;
}

Encounter CharacterMove::Advance(Vec3& motion) {
    const float length = Length(motion);
    if (length < LeastMotion) {
        return {};
    }
    const Encounter touch = world.FirstAlong({Capsule(), motion / length, length, StartInside::Block}, BlockingLayers(),
                                             [this](const ColliderProxy& other) { return IsBlockedBy(other); });
    const Vec3 made = touch ? motion * (touch.place.distance / length) : motion;
    progress.offset += made;
    motion -= made;
    return touch;
}

void CharacterMove::Note(const Encounter& touch, CollisionFlags side) {
    // Set even if the collider is already listed or the list is full.
    progress.flags = progress.flags | side;
    const bool known = std::ranges::count(Touches(), touch.collider, &Encounter::collider) > 0;
    if (!known && progress.touchCount < progress.touches.size()) {
        progress.touches[progress.touchCount++] = touch;
    }
}

template <class StopsAt>
bool CharacterMove::Slide(Vec3 motion, StopsAt stopsAt) {
    Vec3 lastNormal;
    for (int i = 0; i < MaxSlides; ++i) {
        const Encounter touch = Advance(motion);
        if (!touch || stopsAt(touch)) {
            return true;
        }
        const Vec3 normal = touch.place.normal;
        const Vec3 along = ProjectOnPlane(motion, normal);
        // Following the new surface would lead back into the last one, so the way goes along the
        // line where the two meet. If less than a tenth of the motion is left along it, the
        // capsule is wedged.
        const bool inCrease = Dot(along, lastNormal) < -LeastMotion;
        const Vec3 next = inCrease ? Project(motion, Cross(normal, lastNormal)) : along;
        if (inCrease && Length(next) < 0.1f * Length(motion)) {
            return false;
        }
        motion = next;
        lastNormal = normal;
    }
    return false;
}

bool CharacterMove::Walk(Vec3 motion) {
    const Vec3 wanted = motion;
    Vec3 slope = Axis::Up;
    Vec3 lastWall;
    bool free = true;
    for (int i = 0; i < MaxSlides; ++i) {
        // Follows the slope underfoot: with a normal of (-0.6, 0.8, 0), 0.4 m along x rises 0.24 /
        // 0.8 = 0.3 m. Downhill it stays level and leaves the descent to `Fall`.
        motion.y = std::max(-Dot(Flattened(motion), slope) / slope.y, 0.0f);
        const Encounter touch = Advance(motion);
        if (!touch) {
            break;
        }
        if (touch.place.normal.y >= leastGroundNormal) {
            Note(touch, CollisionFlags::Below);
            slope = touch.place.normal;
            continue;
        }
        // Anything steeper counts as upright, so that sliding along it gains no height.
        Note(touch, CollisionFlags::Sides);
        free = false;
        const Vec3 wall = Normalized(Flattened(touch.place.normal));
        motion = ProjectOnPlane(Flattened(motion), wall);
        // In a corner the second wall would send it back into the first, so it ends here instead
        // of bouncing between them.
        if (Dot(motion, lastWall) < -LeastMotion || Dot(motion, wanted) <= 0.0f) {
            break;
        }
        lastWall = wall;
    }
    return free;
}

bool CharacterMove::StepUp(Vec3 motion) {
    const float foot = FootHeight();
    Vec3 up = Axis::Up * body.StepOffset();
    Advance(up);
    // A low ceiling can cut the rise short, so it comes down by what it really rose.
    const float lift = FootHeight() - foot;
    Walk(motion);
    Vec3 down = Axis::Down * lift;
    const Encounter landing = Advance(down);
    if (!landing) {
        return true;
    }
    Note(landing, CollisionFlags::Below);
    // Walking while lifted may have climbed further. From a foot at 0 with a step offset of 0.3, a
    // landing at 0.32 is refused.
    return IsGround(landing) && landing.place.point.y - foot <= body.StepOffset() + Slop;
}

void CharacterMove::Rise(float height) {
    Slide(Axis::Up * height, [this](const Encounter& touch) {
        const bool ceiling = -touch.place.normal.y >= leastGroundNormal;
        Note(touch, ceiling ? CollisionFlags::Above : CollisionFlags::Sides);
        return ceiling;
    });
}

void CharacterMove::Fall(float height) {
    const bool unwedged = Slide(Axis::Down * height, [this](const Encounter& touch) {
        // Ground ends the fall at once, so that it does not creep down a slope it can stand on.
        // Steeper faces are slid along.
        const bool ground = IsGround(touch);
        Note(touch, ground ? CollisionFlags::Below : CollisionFlags::Sides);
        return ground;
    });
    if (!unwedged) {
        // Held up between steep faces, it must count as standing, or it could never jump out.
        progress.flags = progress.flags | CollisionFlags::Below;
    }
}

} // namespace engine
