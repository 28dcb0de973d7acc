#pragma once

#include "core/attributes/TarnwickBaseAttribute.h"

namespace TarnwickFPSRuntime::CoreModules {

/// Puts members into a named group.
struct LayoutAttribute : TarnwickBaseAttribute {
    std::string name;

protected:
    explicit LayoutAttribute(std::string name) : name(std::move(name)) {}
};

struct FoldoutAttribute final : LayoutAttribute {
    explicit FoldoutAttribute(std::string name) : LayoutAttribute(std::move(name)) {}

    std::string Style;
};

struct GroupAttribute final : LayoutAttribute {
    explicit GroupAttribute(std::string name) : LayoutAttribute(std::move(name)) {}
};

struct TabGroupAttribute final : LayoutAttribute {
    TabGroupAttribute(std::string name, std::string title)
        : LayoutAttribute(std::move(name)), title(std::move(title)) {}

    std::string title; ///< Of the member's tab within the group.
};

/// Changes a member's label.
struct PropertyLabelAttribute : TarnwickBaseAttribute {
protected:
    PropertyLabelAttribute() = default;
};

struct HideLabelAttribute final : PropertyLabelAttribute {};

struct LabelAttribute final : PropertyLabelAttribute {
    explicit LabelAttribute(std::string name) : name(std::move(name)) {}

    std::string name;
};

/// Adjusts the rectangle that a foldout gives it.
class IPositionFoldoutReceiver {
public:
    virtual ~IPositionFoldoutReceiver() = default;
    virtual void OnCalculatePosition(engine::Rect& position) = 0;
};

/// Adjusts the rectangle that a group gives it.
class IPositionGroupReceiver {
public:
    virtual ~IPositionGroupReceiver() = default;
    virtual void OnCalculatePosition(engine::Rect& position) = 0;
};

/// The margins of a rectangle whose y runs down.
struct Padding {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float space = 0.0f;

    engine::Rect PaddingRect(const engine::Rect& source) const {
        return {source.x + left + xOffset, source.y + top + yOffset, source.width - right - left,
                source.height - bottom - top};
    }
    float CalculateHeightDifference() const { return space + bottom + yOffset; }
};

} // namespace TarnwickFPSRuntime::CoreModules
