/*
 * Answers distance questions, either from what is left of an agent's path or from the straight
 * line between the controller and a target. The straight-line classes share one comparison and one
 * target reference, and differ in who fills it: a tag search that runs as a routine on the
 * controller, or sightings reported by its vision. OnInitialize has to come before the checks,
 * since it finds the components and gives the search its owner.
 */
#include "ai/conditions/DistanceConditions.h"

#include "ai/HaltedRoutines.h"
#include "ai/controller/AIController.h"
#include "ai/vision/FieldOfView.h"
#include "core/attributes/ConditionAttributes.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/attributes/ViewAttributes.h"
#include "engine/navigation/NavigationAgent.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::AIModules::Conditions {

namespace {

constexpr float TagSearchInterval = 1.0f; ///< Seconds.

} // namespace

void OnDestinationReachCondition::Describe(TypeBuilder<OnDestinationReachCondition>& type) {
    type.Base<Condition>()
        .With(ConditionMenuAttribute("On Destination Reach", "NavigationAgent/On Destination Reach",
                                     "Return true when target destination is reached."))
        .Field("tolerance", &OnDestinationReachCondition::tolerance);
}

void OnDestinationReachCondition::OnInitialize(AIController& controller) {
    navMeshAgent = controller.GetComponent<NavigationAgent>();
}

bool OnDestinationReachCondition::IsExecuted() {
    // With a stopping distance of 2 and a tolerance of 0.1, this holds while between 1.9 and 2.1
    // metres are left. Nearer than that it is false again.
    return navMeshAgent && navMeshAgent->HasPath() &&
           std::abs(navMeshAgent->RemainingDistance() - navMeshAgent->Settings().stoppingDistance) < tolerance;
}

void DistanceCondition::Describe(TypeBuilder<DistanceCondition>& type) {
    type.Base<Condition>()
        .Field("comparison", &DistanceCondition::comparison)
        .Field("distance", &DistanceCondition::distance)
        .With(MinValueAttribute(0.01f));
}

bool DistanceCondition::IsExecuted() {
    return targetReference && Compare(DistanceTo(*targetReference), comparison, distance);
}

float DistanceCondition::DistanceTo(const Transform& other) const {
    return Distance(owner->GetTransform().Position(), other.Position());
}

void DistanceTransformCondition::Describe(TypeBuilder<DistanceTransformCondition>& type) {
    type.Base<DistanceCondition>()
        .With(ConditionMenuAttribute("Distance (Transform)", "Vec3/Distance (Transform)",
                                     "Compare distance between target and AI."))
        .Field("target", &DistanceTransformCondition::target)
        .Field("targetTag", &DistanceTransformCondition::targetTag)
        .With(TagPopupAttribute())
        .With(VisibleIfAttribute("target", "Automatically"))
        .Field("targetReference", &DistanceTransformCondition::targetReference)
        .With(VisibleIfAttribute("target", "Manual"));
}

void DistanceTransformCondition::OnInitialize(AIController& controller) {
    searchCoroutine.SetOwner(controller);
}

void DistanceTransformCondition::OnResume() {
    // A deactivation may have ended the search half way. Forgetting it here lets the next check
    // start a new one.
    ForgetIfHalted(searchCoroutine);
}

bool DistanceTransformCondition::IsExecuted() {
    // The search waits at least once before it sets the target, so the check that starts it still
    // returns false.
    if (!targetReference) {
        searchCoroutine.Start(this, &DistanceTransformCondition::SearchTarget);
    }
    return DistanceCondition::IsExecuted();
}

Routine DistanceTransformCondition::SearchTarget() {
    Ref<SceneObject> found;
    while (!found) {
        found = FindObjectWithTag(targetTag);
        // The wait follows a successful find too, so the target is set about a second after it was
        // found. The loop then tests the reference again, and searches on if it has become null.
        co_yield WaitSeconds{TagSearchInterval};
    }
    targetReference = found->GetTransform();
}

void DistanceTargetCondition::Describe(TypeBuilder<DistanceTargetCondition>& type) {
    type.Base<DistanceCondition>()
        .With(ConditionMenuAttribute("Distance (Vision Target)", "Vec3/Distance (Vision Target)"))
        .Requires<Vision::FieldOfView>();
}

void DistanceTargetCondition::OnInitialize(AIController& controller) {
    vision = controller.GetComponent<Vision::IVisionCallback>();
}

void DistanceTargetCondition::OnEnable() {
    // Enabling may come twice without a disable between. The test keeps the handler from being
    // subscribed a second time.
    if (vision && !vision->OnTargetBecomeVisible.Contains(this, &DistanceTargetCondition::OnTargetSeen)) {
        vision->OnTargetBecomeVisible.Add(this, &DistanceTargetCondition::OnTargetSeen);
    }
}

// Only new sightings stop counting; the target found so far is kept for the next activation.
void DistanceTargetCondition::OnDisable() {
    if (vision) {
        vision->OnTargetBecomeVisible.Remove(this, &DistanceTargetCondition::OnTargetSeen);
    }
}

void DistanceTargetCondition::OnTargetSeen(Ref<Transform> seen) {
    // Distances are taken at the moment of a sighting: a target kept at 12 metres gives way to one
    // seen at 8, but not to one at 15. Between sightings the choice is not renewed.
    if (!targetReference || DistanceTo(*seen) < DistanceTo(*targetReference)) {
        targetReference = seen;
    }
}

} // namespace TarnwickFPSRuntime::AIModules::Conditions
