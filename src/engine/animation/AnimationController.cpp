/*
 * Fills a controller's lists and looks things up in them by hash. After loading, the stored fields
 * are still raw data, and `OnAfterDeserialize` has the builder read them; `FromClips` has it build
 * a layer directly.
 */
#include "engine/animation/AnimationController.h"

#include "engine/animation/ControllerBuilder.h"

#include <algorithm>

namespace engine {

// A short name that occurs in two groups gives the earlier node; the full path tells them apart.
int AnimationController::Layer::FindState(AnimationName name) const {
    const auto found = std::ranges::find_if(
        nodes, [&](const Node& node) { return node.nameHash == name.hash || node.pathHash == name.hash; });
    return found == nodes.end() ? None : static_cast<int>(found - nodes.begin());
}

// Climbs the parents until it meets the group or runs out. With parents 2 to 1 to 0, node 2 is
// within 0, but 1 is not within 2.
bool AnimationController::Layer::IsWithin(int node, int group) const {
    while (node != None && node != group) {
        node = nodes[node].parent;
    }
    return node != None;
}

void AnimationController::Describe(TypeBuilder<AnimationController>& type) {
    type.Field("parameters", &AnimationController::parameterData)
        .Field("states", &AnimationController::stateData)
        .Field("transitions", &AnimationController::transitionData)
        .Field("ik", &AnimationController::ik)
        .Field("layers", &AnimationController::layerData);
}

void AnimationController::OnAfterDeserialize() {
    ControllerBuilder(*this).ReadStoredFields();
}

std::unique_ptr<AnimationController> AnimationController::FromClips(std::span<const Ref<AnimationClip>> clips) {
    auto controller = std::make_unique<AnimationController>();
    ControllerBuilder(*controller).AddLayerOfClips(clips);
    return controller;
}

int AnimationController::FindParameter(AnimationName name) const {
    const auto found = std::ranges::find(parameters, name.hash, &Parameter::nameHash);
    return found == parameters.end() ? None : static_cast<int>(found - parameters.begin());
}

} // namespace engine
