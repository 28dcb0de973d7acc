/*
 * Moves one agent over the navigation mesh and carries its object along. The corridor holds both
 * its place and its route; `Sync` brings it in line with the object and the current mesh, and
 * `Aim` gives it a goal. In a step, `BeginStep` puts the wanted velocity into `body`, and
 * `EndStep` takes the resulting velocity and position from it. What lies ahead is cached in
 * `outlook`, which must be cleared whenever the place or the route changes.
 */
#include "engine/navigation/AgentMotion.h"

#include "engine/base/Prefetch.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr float SnapDistance = 3.0f;    ///< How far from the mesh an agent still finds its footing.
constexpr float SlideTolerance = 0.25f; ///< A slide that ends further than this from its aim has met a wall.
constexpr float ArrivalDistance = 0.03f;
constexpr float ShortcutRange = 30.0f;
constexpr float BrakingShare = 0.8f; ///< Of the acceleration; the rest is left for steering.
constexpr float NeighbourRadii = 5.0f;
constexpr float SlowestTurningSpeed = 0.05f;
constexpr int MaxCorners = 32;

} // namespace

AgentMotion::~AgentMotion() {
    if (enabled) {
        Disable();
    }
}

void AgentMotion::Enable() {
    if (std::exchange(enabled, true)) {
        return;
    }
    // The corridor may be initialized only once, and it outlives `Disable`, so a second `Enable`
    // finds it ready.
    if (corridor.getPath() == nullptr) {
        corridor.init(Route::MaxPolygons + 1);
    }
    // Makes the next `Sync` take the mesh for a new one and look for a footing.
    meshVersion = -1;
    Service<NavigationWorld>().Add(*this);
}

void AgentMotion::Disable() {
    Service<NavigationWorld>().Remove(*this);
    enabled = onMesh = stopped = false;
    destination.reset();
    velocity = {};
}

bool AgentMotion::Sync() {
    if (!agent.IsEnabled() || !agent.GetObject().IsActiveInHierarchy()) {
        return false;
    }
    Enable(); // A sibling may call from its own OnEnable, before the agent's has run.
    const int version = Service<NavigationWorld>().MeshVersion();
    const bool newMesh = std::exchange(meshVersion, version) != version;
    const Vec3 position = agent.GetTransform().Position();
    const bool moved = std::exchange(objectPosition, position) != position;
    // The corridor refers to polygons of the old mesh, so `MoveTo` must not slide along them and
    // has to search afresh.
    onMesh = onMesh && !newMesh;
    // `objectPosition` is where the last step left the object, so a difference means that
    // something else moved it. If the agent does not drive the object, such a move counts only
    // while it has no footing.
    if (newMesh || (moved && (agent.Settings().updatePosition || !onMesh))) {
        MoveTo(position);
    }
    return onMesh;
}

bool AgentMotion::MoveTo(Vec3 position) {
    const Vec3 feet = position - Axis::Up * agent.Settings().baseOffset;
    float missed = Infinity;
    if (onMesh && IsFinite(feet)) {
        SlideTo(feet);
        missed = Distance(Place().position, feet);
        // Close enough to count as an ordinary move, which keeps the route. Otherwise the target
        // may lie behind a wall or far away, and the nearest point is worth a look.
        if (missed <= SlideTolerance) {
            return true;
        }
    }
    NavigationMesh* mesh = Service<NavigationWorld>().Mesh();
    const std::optional<MeshPoint> nearest = mesh != nullptr ? mesh->Nearest(feet, SnapDistance) : std::nullopt;
    onMesh = nearest.has_value();
    if (!onMesh) {
        // The destination stays, so the agent can set out again once it finds the mesh.
        velocity = {};
    } else if (Distance(nearest->position, feet) < missed - ArrivalDistance) {
        JumpTo(*nearest);
    }
    return onMesh;
}

MeshPoint AgentMotion::Place() const {
    return {corridor.getFirstPoly(), glm::make_vec3(corridor.getPos())};
}

bool AgentMotion::Aim(Vec3 target) {
    // Makes it cheap to set the same target again and again.
    if (destination == target) {
        return true;
    }
    const std::optional<MeshPoint> goal = Mesh().Nearest(target, Infinity);
    if (!goal) {
        return false;
    }
    // Within the same polygon the end of the corridor just shifts, which saves a search.
    if (destination && goal->polygon == goalPolygon) {
        corridor.moveTargetPosition(&goal->position.x, Mesh().Query(), Mesh().Filter());
        outlook.reset();
    } else {
        Plan(*goal);
    }
    // Keeps the target as it was asked for, not the point on the mesh, for the comparison above
    // and for planning anew in `JumpTo`.
    destination = target;
    return true;
}

Vec3 AgentMotion::PathEnd() const {
    return glm::make_vec3(corridor.getTarget());
}

float AgentMotion::RemainingDistance() {
    return destination && LookAhead().remaining > ArrivalDistance ? LookAhead().remaining : 0.0f;
}

void AgentMotion::Prefetch() const {
    // The qualifier is needed: inside the class, the plain name means this method.
    engine::Prefetch(&agent);
    engine::Prefetch(&agent.Settings());
    engine::Prefetch(corridor.getPath());
    engine::Prefetch(&body);
}

void AgentMotion::BeginStep(float seconds) {
    const AgentSettings& settings = agent.Settings();
    body.place = Place();
    // Copied before `WantedVelocity`, which may arrive and clear `velocity`; the body still starts
    // from its real speed.
    body.velocity = velocity;
    body.wanted = WantedVelocity(seconds);
    body.radius = settings.radius;
    body.height = settings.height;
    body.acceleration = settings.acceleration;
    body.neighbourRange = settings.radius * NeighbourRadii;
}

void AgentMotion::EndStep(float seconds) {
    velocity = body.velocity;
    // An agent that was stopped and has come to rest ignores the body's position, so nothing in
    // the step can shift it.
    const bool holdsItsGround = stopped && velocity == Vec3();
    if (!holdsItsGround && Flattened(body.position) != Flattened(Place().position)) {
        SlideTo(body.position);
    }
    if (destination && !stopped) {
        Arrive();
    }
    MoveObject(seconds);
}

NavigationMesh& AgentMotion::Mesh() const {
    // The pointer is not checked, so a mesh must exist, as it does after a `Sync` that returned
    // true.
    return *Service<NavigationWorld>().Mesh();
}

void AgentMotion::JumpTo(const MeshPoint& point) {
    corridor.reset(point.polygon, &point.position.x);
    // Takes the destination out first. With it still set, `Aim` would see the same target and
    // return without a new route for the corridor just reset.
    if (const std::optional<Vec3> target = std::exchange(destination, std::nullopt)) {
        Aim(*target);
    }
}

void AgentMotion::SlideTo(Vec3 position) {
    corridor.movePosition(&position.x, Mesh().Query(), Mesh().Filter());
    outlook.reset();
}

void AgentMotion::Plan(const MeshPoint& goal) {
    const Route route = Mesh().FindRoute(Place(), goal);
    corridor.setCorridor(&route.end.x, route.polygons.data(), route.count);
    goalPolygon = goal.polygon;
    partial = !route.reachesGoal;
    outlook.reset();
}

const AgentMotion::Outlook& AgentMotion::LookAhead() {
    if (outlook) {
        return *outlook;
    }
    float corners[3 * MaxCorners];
    unsigned char flags[MaxCorners];
    dtPolyRef polygons[MaxCorners];
    const int count = corridor.findCorners(corners, flags, polygons, MaxCorners, Mesh().Query(), Mesh().Filter());
    if (count > 1) {
        // A search through polygons may take a needless corner. If the one after it is in sight, skip it next time.
        corridor.optimizePathVisibility(&corners[3], ShortcutRange, Mesh().Query(), Mesh().Filter());
    }
    // Without any corner, the agent heads straight for the end of the path.
    outlook = Outlook{count > 0 ? glm::make_vec3(corners) : PathEnd()};
    Vec3 from = Place().position;
    // The extra round adds the way from the last corner to the end of the path, which is 0 if they
    // coincide. Corners 3 and then 4 away give 7. Beyond `MaxCorners`, the rest counts as a
    // straight line.
    for (int i = 0; i <= count; ++i) {
        const Vec3 to = i < count ? glm::make_vec3(&corners[3 * i]) : PathEnd();
        outlook->remaining += Length(Flattened(to - std::exchange(from, to)));
    }
    return *outlook;
}

bool AgentMotion::Arrive() {
    if (RemainingDistance() > std::max(agent.Settings().stoppingDistance, 0.0f)) {
        return false;
    }
    velocity = {};
    // If the route ends short of the goal, the destination is kept, so that `JumpTo` can plan
    // again, for example on a new mesh.
    if (!partial) {
        destination.reset();
    }
    return true;
}

Vec3 AgentMotion::WantedVelocity(float seconds) {
    // `Arrive` comes last because it can clear the destination; a stopped agent keeps its own.
    if (!destination || stopped || Arrive()) {
        return {};
    }
    const AgentSettings& settings = agent.Settings();
    const Outlook& ahead = LookAhead();
    const float room = ahead.remaining - settings.stoppingDistance;
    // The highest speed from which the agent can still brake in the room left: with acceleration 8
    // and room 1, the root of 12.8, about 3.6. The room is above 0 here because `Arrive` returned
    // false.
    const float brakingSpeed = std::sqrt(2.0f * BrakingShare * std::max(settings.acceleration, 0.0f) * room);
    // The last limit keeps a single step from overshooting the end: 0.1 in 0.02 seconds allows 5.
    const float speed = std::min({std::max(settings.speed, 0.0f), brakingSpeed, ahead.remaining / seconds});
    return Normalized(Flattened(ahead.nextCorner - Place().position)) * speed;
}

void AgentMotion::MoveObject(float seconds) {
    const AgentSettings& settings = agent.Settings();
    Transform& transform = agent.GetTransform();
    const Vec3 position = Place().position + Axis::Up * settings.baseOffset;
    if (settings.updatePosition && !Approximately(position, objectPosition)) {
        transform.SetPosition(position);
    }
    // At a crawl the direction of the velocity says little, and the object would twitch.
    if (settings.updateRotation && Length(velocity) > SlowestTurningSpeed) {
        const Quat heading = LookRotation(Flattened(velocity));
        transform.SetRotation(RotateTowards(transform.Rotation(), heading, settings.turnSpeed * seconds));
    }
    // Read back from the transform, so that the next `Sync` does not mistake the agent's own move
    // for one from outside.
    objectPosition = transform.Position();
}

} // namespace engine
