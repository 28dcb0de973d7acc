/*
 * Picks one target from the visible ones by a single least-cost search, in which the weight alone
 * decides between first, nearest and distant.
 */
#include "ai/vision/FieldOfView.h"

#include "core/utilities/Math.h"

using namespace engine;

namespace TarnwickFPSRuntime::AIModules::Vision {

void FieldOfView::Describe(TypeBuilder<FieldOfView>& type) {
    type.Event("OnTargetBecomeVisible", &FieldOfView::OnTargetBecomeVisible)
        .Event("OnTargetsBecomeInvisible", &FieldOfView::OnTargetsBecomeInvisible);
}

Ref<Transform> FieldOfView::Cheapest(float weight) const {
    Ref<Transform> best;
    float least = Infinity;
    for (const Ref<Transform>& target : GetVisibleTargets()) {
        if (!target) {
            continue;
        }
        const float cost = weight * CoreModules::Math::Distance2D(GetTransform().Position(), target->Position());
        // For targets at distances 3 and 5, weight 1 costs 3 and 5 and picks the nearer, while -1
        // costs -3 and -5 and picks the farther. Weight 0 ties them, and the strict comparison
        // keeps the earlier.
        if (cost < least) {
            least = cost;
            best = target;
        }
    }
    return best;
}

Ref<Transform> SelectTarget(Ref<FieldOfView> fieldOfView, TargetSelection selection) {
    if (!fieldOfView) {
        return nullptr;
    }
    switch (selection) {
    case TargetSelection::First: return fieldOfView->GetFirstTarget();
    case TargetSelection::Nearest: return fieldOfView->GetNearestTarget();
    case TargetSelection::Distant: return fieldOfView->GetDistantTarget();
    }
    // Reached only with a value outside the enumerators.
    return nullptr;
}

} // namespace TarnwickFPSRuntime::AIModules::Vision
