/*
 * Declares the builder that fills a controller's tables in place. One entry point reads the
 * controller's stored notation, the other makes a single layer out of clips, and both go through
 * the same node and motion helpers, which work on the layer appended last.
 */
#pragma once

#include "engine/animation/AnimationController.h"

#include <string>
#include <vector>

namespace engine {

/// Turns the notation of a controller into its tables.
class ControllerBuilder {
public:
    explicit ControllerBuilder(AnimationController& controller) : controller(controller) {}

    void ReadStoredFields();
    void AddLayerOfClips(std::span<const Ref<AnimationClip>> clips);

private:
    using Layer = AnimationController::Layer;
    using Node = AnimationController::Node;
    struct NodeFields;

    /// Transitions are read once their layer has all its states.
    struct PendingTransition {
        // Index into the nodes of the layer being read.
        int owner;
        Data data;
    };

    void ReadParameter(const Data& data);
    void ReadLayer(const std::string& name, NodeFields& fields, const Data& place);
    int AddNode(int parent, const std::string& name);
    void FillNode(int node, NodeFields& fields, const Data& place);
    void ReadBlend(int node, const NodeFields& fields, const Data& place);
    void AddMotion(int node, Ref<AnimationClip> clip, Vec2 point);
    void ReadTransition(int owner, const Data& data);
    AnimationController::Condition ReadCondition(const Data& data) const;
    int ParameterNamed(std::string_view name, const Data& place) const;
    int NodeNamed(int from, const Data& name) const;
    std::string PathOf(int node) const;
    // Needs at least one layer. Appending another may move the layers, so a reference must not be
    // kept across that.
    Layer& OpenLayer() const { return controller.layers.back(); }

    // Not owned; it must outlive the builder.
    AnimationController& controller;
    Reader reader;
    std::vector<PendingTransition> pending;
};

} // namespace engine
