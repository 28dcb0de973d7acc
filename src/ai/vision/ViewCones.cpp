/*
 * Finds what a character can see by repeated passes. `Search` clears the list of visible targets,
 * lets the subclass's `Look` propose candidates, and pauses until the next pass. `Look` hands each
 * candidate to `Consider`, which tests angle and obstacles, then records the target and raises its
 * event. The two subclasses differ in where candidates come from: a stored list, or a physics
 * query made anew in each pass.
 */
#include "ai/vision/ViewCones.h"

#include "core/attributes/ConditionAttributes.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/attributes/ViewAttributes.h"
#include "engine/physics/Physics.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::AIModules::Vision {

void ViewCone::Describe(TypeBuilder<ViewCone>& type) {
    type.Base<FieldOfView>()
        .Field("obstacleLayer", &ViewCone::obstacleLayer)
        .Field("heightOffset", &ViewCone::heightOffset)
        .With(MinValueAttribute(0.0f))
        .Field("searchRate", &ViewCone::searchRate)
        .With(MinValueAttribute(0.01f));
}

template <class T>
void ViewCone::DescribeCone(TypeBuilder<T>& type, float narrowest) {
    // `viewRadius` has to stay the last field here: `ProceduralFieldOfView` adds a minimum right
    // after this call, and an attribute goes to the field described last.
    type.Field("viewAngle", &ViewCone::viewAngle)
        .With(SliderAttribute(narrowest, 360.0f))
        .Field("viewRadius", &ViewCone::viewRadius);
}

Vec3 ViewCone::GetOriginPosition() const {
    // A negative offset counts as 0. The offset follows the character's own up axis, so the eye
    // tilts with the body.
    return GetTransform().Position() + GetTransform().Up() * std::max(heightOffset, 0.0f);
}

Routine ViewCone::Search() {
    // `searchRate` is the pause in seconds, read once here, so a later change does not affect a
    // search already running.
    const WaitSeconds pause{searchRate};
    bool hadTargets = StartsWithTargets();
    while (true) {
        VisibleTargets.clear();
        Look();
        const bool hasTargets = !VisibleTargets.empty();
        // The exchange stores this pass's answer and yields the previous one. Passes that find 2,
        // 0 and 0 targets raise the event once, in the second.
        if (std::exchange(hadTargets, hasTargets) && !hasTargets) {
            OnTargetsBecomeInvisible.Raise();
        }
        co_yield pause;
    }
}

void ViewCone::Consider(Transform& target, Vec3 point) {
    const Vec3 eye = GetOriginPosition();
    // `viewAngle` spans the whole cone, so 90 admits targets less than 45 degrees off the forward
    // axis, and 0 admits none. The line cast is made just for points inside the cone.
    if (Angle(GetTransform().Forward(), point - eye) < viewAngle / 2.0f &&
        !Physics::CastLine(eye, point, obstacleLayer)) {
        // Recorded before the event is raised, so a handler finds this target in the list, though
        // not yet those that come later in the pass.
        VisibleTargets.emplace_back(target);
        OnTargetBecomeVisible.Raise(target);
    }
}

void FixedFieldOfView::Describe(TypeBuilder<FixedFieldOfView>& type) {
    type.Base<ViewCone>().With(ComponentMenuAttribute("Tarnwick FPS Engine/AI Modules/FSM/Vision/Fixed Field Of View"));
    DescribeCone(type, 0.0f);
    type.Field("targetInitialization", &FixedFieldOfView::targetInitialization)
        .Field("targets", &FixedFieldOfView::targets)
        .With(VisibleIfAttribute("targetInitialization", "Manual"))
        .Field("targetTag", &FixedFieldOfView::targetTag)
        .With(TagPopupAttribute())
        .With(VisibleIfAttribute("targetInitialization", "ByTag"));
}

void FixedFieldOfView::OnCreate() {
    if (targetInitialization == TargetInitialization::ByTag) {
        // The tag search replaces any stored list and runs once, at creation; objects tagged later
        // are not picked up.
        targets.clear();
        for (const Ref<SceneObject>& object : FindObjectsWithTag(targetTag)) {
            targets.emplace_back(object->GetTransform());
        }
    }
}

void FixedFieldOfView::Look() {
    for (const Ref<Transform>& target : targets) {
        if (target) {
            Consider(*target, target->Position());
        }
    }
}

void ProceduralFieldOfView::Describe(TypeBuilder<ProceduralFieldOfView>& type) {
    type.Base<ViewCone>().With(
        ComponentMenuAttribute("Tarnwick FPS Engine/AI Modules/FSM/Vision/Procedural Field Of View"));
    DescribeCone(type, 1.0f);
    type.With(MinValueAttribute(0.01f)) // On the reach.
        .Field("cullingLayer", &ProceduralFieldOfView::cullingLayer);
}

void ProceduralFieldOfView::Look() {
    for (const Ref<Collider>& collider : nearby.Gather(GetOriginPosition(), GetViewRadius(), cullingLayer)) {
        if (collider) {
            // Sight is tested against the centre of the collider's bounds, while the collider's
            // transform is what gets recorded. Duplicates are not removed, so an object with two
            // colliders in reach can be recorded twice in a pass.
            Consider(collider->GetTransform(), collider->GetBounds().Center());
        }
    }
}

} // namespace TarnwickFPSRuntime::AIModules::Vision
