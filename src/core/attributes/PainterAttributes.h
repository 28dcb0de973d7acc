/*
 * Describes decorations around a member as plain data: the classes store what they are given, and
 * none of them draws. A constructor takes the part that is usually chosen for each use, while the
 * remaining fields start from defaults and can be changed on the object afterwards. The shared
 * base can only be built as part of a subclass, so a bare painter never exists.
 */
#pragma once

#include "core/attributes/TarnwickBaseAttribute.h"

namespace TarnwickFPSRuntime::CoreModules {

enum class MessageStyle { Info, Warning, Error };

/// Draws something around a member. Sizes are in pixels.
struct PainterAttribute : TarnwickBaseAttribute {
protected:
    PainterAttribute() = default;
};

/// A button below the member, which calls the method `name`.
struct BottomButtonAttribute final : PainterAttribute {
    // Both initializers read the parameter, not the member, so the label starts as the method's
    // name: `Reset` gives a button labelled `Reset` until `Label` is set.
    explicit BottomButtonAttribute(const std::string& name) : name(name), Label(name) {}

    std::string name;
    std::string Label;
    std::string Group;
    float Height = 20.0f;
    std::string Style = "Button";
};

/// A button beside the member, which calls the method `name`.
struct InlineButtonAttribute final : PainterAttribute {
    // Setting `Label` later changes only the text; `name` still decides which method is called.
    explicit InlineButtonAttribute(const std::string& name) : name(name), Label(name) {}

    std::string name;
    std::string Label;
    float Width = -1.0f; ///< Negative fits the label.
    std::string Style = "Button";
};

struct HorizontalLineAttribute final : PainterAttribute {
    explicit HorizontalLineAttribute(float width = 1.0f, float space = 1.0f) : width(width), space(space) {}
    // A colour is given whole or not at all. The shorter constructor leaves it at the field
    // defaults, an opaque mid grey.
    HorizontalLineAttribute(float width, float space, float r, float g, float b, float a)
        : width(width), space(space), r(r), g(g), b(b), a(a) {}

    float width;
    float space;
    float r = 0.5f;
    float g = 0.5f;
    float b = 0.5f;
    float a = 1.0f;
};

struct IndentAttribute final : PainterAttribute {
    // Without arguments it indents by one level, and this member alone.
    explicit IndentAttribute(int level = 1, bool following = false) : level(level), following(following) {}

    int level;
    bool following; ///< Also indents the members after this one.
};

struct LabelWidthAttribute final : PainterAttribute {
    explicit LabelWidthAttribute(float width) : width(width) {}

    float width;
};

struct MessageAttribute final : PainterAttribute {
    explicit MessageAttribute(std::string text, MessageStyle messageType = MessageStyle::Info)
        : text(std::move(text)), messageStyle(messageType) {}

    std::string text;
    MessageStyle messageStyle;
};

struct ObjectPreviewAttribute final : PainterAttribute {
    // No constructor takes these two, so a preview starts 150 pixels high and not expandable.
    float Height = 150.0f;
    bool Expandable = false;
};

struct OrderAttribute final : PainterAttribute {
    explicit OrderAttribute(int priority) : priority(priority) {}

    int priority;
};

struct PrefixAttribute final : PainterAttribute {
    explicit PrefixAttribute(std::string label, bool beforeProperty = false)
        : label(std::move(label)), beforeProperty(beforeProperty) {}

    std::string label;
    bool beforeProperty;
    std::string Style = "Label";
};

struct SuffixAttribute final : PainterAttribute {
    explicit SuffixAttribute(std::string label, bool muted = false) : label(std::move(label)), muted(muted) {}

    std::string label;
    bool muted;
    bool ItalicText = false;
};

struct PropertySpaceAttribute final : PainterAttribute {
    explicit PropertySpaceAttribute(float space = 15.0f) : space(space) {}

    float space;
};

} // namespace TarnwickFPSRuntime::CoreModules
