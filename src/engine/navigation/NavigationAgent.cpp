/*
 * Forwards the agent's public calls to the AgentMotion that it owns. Most of them ask IsOnMesh
 * first, which synchronises the motion, so even a const query can change its state. Off the mesh
 * they fall back to false, zero or the object's own position, while the stopped flag can be read
 * and set at any time.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/AgentMotion.h"

namespace engine {

void AgentSettings::Describe(TypeBuilder<AgentSettings>& type) {
    type.Field("speed", &AgentSettings::speed)
        .Field("acceleration", &AgentSettings::acceleration)
        .Field("turnSpeed", &AgentSettings::turnSpeed)
        .Field("stoppingDistance", &AgentSettings::stoppingDistance)
        .Field("radius", &AgentSettings::radius)
        .Field("height", &AgentSettings::height)
        .Field("baseOffset", &AgentSettings::baseOffset)
        .Field("updatePosition", &AgentSettings::updatePosition)
        .Field("updateRotation", &AgentSettings::updateRotation);
}

void NavigationAgent::Describe(TypeBuilder<NavigationAgent>& type) {
    type.FieldsOf(&NavigationAgent::settings).Method("SetStopped", &NavigationAgent::SetStopped);
}

NavigationAgent::NavigationAgent() : motion(std::make_unique<AgentMotion>(*this)) {}
// Defined here because the unique_ptr needs the complete AgentMotion to delete it.
NavigationAgent::~NavigationAgent() = default;

bool NavigationAgent::SetDestination(Vec3 destination) {
    return IsOnMesh() && motion->Aim(destination);
}

Vec3 NavigationAgent::Destination() const {
    return HasPath() ? motion->PathEnd() : NextPosition();
}

bool NavigationAgent::FindPath(Vec3 destination, NavigationPath& path) const {
    path.Clear(destination);
    return IsOnMesh() && Service<NavigationWorld>().Mesh()->FindPath(motion->Place(), path);
}

bool NavigationAgent::SetPath(const NavigationPath& path) {
    // Only the destination is taken over, not the corners. A partial path is accepted too.
    return path.status != PathStatus::Invalid && SetDestination(path.destination);
}

void NavigationAgent::ClearPath() {
    motion->destination.reset();
}

bool NavigationAgent::HasPath() const {
    return IsOnMesh() && motion->destination.has_value();
}

PathStatus NavigationAgent::GetPathStatus() const {
    // ClearPath leaves `partial` as it was, so HasPath has to be asked as well. Without a path the
    // answer is Complete, never Invalid.
    return HasPath() && motion->partial ? PathStatus::Partial : PathStatus::Complete;
}

float NavigationAgent::RemainingDistance() const {
    return IsOnMesh() ? motion->RemainingDistance() : 0.0f;
}

bool NavigationAgent::IsStopped() const {
    return motion->stopped;
}

void NavigationAgent::SetStopped(bool value) {
    motion->stopped = value;
}

Vec3 NavigationAgent::Velocity() const {
    return IsOnMesh() ? motion->velocity : Vec3();
}

bool NavigationAgent::IsOnMesh() const {
    return motion->Sync();
}

bool NavigationAgent::Warp(Vec3 position) {
    ClearPath();
    motion->velocity = {};
    // The object moves even if the call then returns false for want of a mesh nearby.
    GetTransform().SetPosition(position);
    return IsOnMesh() && motion->MoveTo(position);
}

Vec3 NavigationAgent::NextPosition() const {
    // The place on the mesh is raised by the offset: a height of 2 with a baseOffset of 0.5 gives
    // 2.5.
    return IsOnMesh() ? motion->Place().position + Axis::Up * settings.baseOffset : GetTransform().Position();
}

void NavigationAgent::SetNextPosition(Vec3 position) {
    if (IsOnMesh()) {
        motion->MoveTo(position);
    }
}

void NavigationAgent::OnEnable() {
    motion->Enable();
}

void NavigationAgent::OnDisable() {
    motion->Disable();
}

} // namespace engine
