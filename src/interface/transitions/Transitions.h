#pragma once

#include "engine/ui/Graphic.h"
#include "interface/transitions/Transition.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::Animation {

/// Fades one image or text.
class SingleTransition final : public Transition {
public:
    static void Describe(engine::TypeBuilder<SingleTransition>& type);

    engine::Ref<engine::Graphic> GetElement() const { return element; }
    void SetElement(engine::Ref<engine::Graphic> value) { element = value; }
    float GetMaxAlpha() const { return maxAlpha; }
    void SetMaxAlpha(float value) { maxAlpha = value; }

private:
    void OnFadeIn(float smooth) override;
    void OnFadeOut(float smooth) override;

    engine::Ref<engine::Graphic> element;
    float maxAlpha = 1.0f;
};

/// Fades a whole branch of the interface.
class GroupTransition final : public Transition {
public:
    static void Describe(engine::TypeBuilder<GroupTransition>& type);

    /// Whether the group's widgets answer and it blocks touches.
    void SetInteract(bool value);

    engine::Ref<engine::UiGroup> GetGroup() const { return group; }
    void SetGroup(engine::Ref<engine::UiGroup> value) { group = value; }
    float GetMaxAlpha() const { return maxAlpha; }
    void SetMaxAlpha(float value) { maxAlpha = value; }

private:
    void OnStart() override;
    void OnFadeIn(float smooth) override;
    void OnFadeOut(float smooth) override;

    engine::Ref<engine::UiGroup> group;
    float maxAlpha = 1.0f;
    bool handleInteraction = true; ///< The group takes input from the end of a fade-in to the start of a fade-out.
};

/// A graphic and its faded-in alpha.
class GraphicElement {
public:
    static void Describe(engine::TypeBuilder<GraphicElement>& type);

    explicit GraphicElement(engine::Ref<engine::Graphic> source = nullptr, float maxAlpha = 1.0f)
        : source(source), maxAlpha(maxAlpha) {}

    engine::Ref<engine::Graphic> GetSource() const { return source; }
    void SetSource(engine::Ref<engine::Graphic> value) { source = value; }
    float GetMaxAlpha() const { return maxAlpha; }
    void SetMaxAlpha(float value) { maxAlpha = value; }

private:
    engine::Ref<engine::Graphic> source;
    float maxAlpha;
};

/// Fades several graphics, each to its own alpha.
/// @deprecated Use Group Transition component instead.
class CollectionTransition final : public Transition {
public:
    static void Describe(engine::TypeBuilder<CollectionTransition>& type);

    const std::vector<GraphicElement>& GetGraphicElements() const { return elements; }
    void SetGraphicElements(std::vector<GraphicElement> value) { elements = std::move(value); }

private:
    void OnFadeIn(float smooth) override;
    void OnFadeOut(float smooth) override;

    std::vector<GraphicElement> elements;
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::Animation
