#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::CoreModules {

/// Root of the annotations that say how a tool should show or check a class, field or method. They are plain data, and
/// the running game never reads them. A text that names a member or method means one of the annotated class.
///
///     type.Field("speed", &Mover::speed).With(MinValueAttribute(0.0f)).With(FoldoutAttribute("Movement"));
struct TarnwickBaseAttribute : engine::Attribute {
protected:
    TarnwickBaseAttribute() = default;
};

/// When a member may not be edited; a set of flags.
enum class EditorState { Editor = 0, Play = 1, Pause = 2 };

constexpr EditorState operator|(EditorState a, EditorState b) {
    return static_cast<EditorState>(static_cast<int>(a) | static_cast<int>(b));
}

/// Shows a method as a button.
struct ButtonAttribute final : TarnwickBaseAttribute {
    explicit ButtonAttribute(std::string lable = "", std::string style = "Button", float height = 20.0f)
        : lable(std::move(lable)), style(std::move(style)), height(height) {}

    std::string lable;
    std::string style;
    float height;
};

/// Puts the buttons of one name in a row.
struct ButtonHorizontalGroupAttribute final : TarnwickBaseAttribute {
    explicit ButtonHorizontalGroupAttribute(std::string name) : name(std::move(name)) {}

    std::string name;
};

/// Names a class's icon.
struct ComponentIcon final : TarnwickBaseAttribute {
    explicit ComponentIcon(std::string name) : name(std::move(name)) {}

    std::string name;
};

/// The text that a member shows while it is empty.
struct DefaultStringAttribute final : TarnwickBaseAttribute {
    DefaultStringAttribute(std::string property, std::string defaultValue)
        : Property(std::move(property)), DefaultValue(std::move(defaultValue)) {}

    std::string Property;
    std::string DefaultValue;
};

struct HideScriptFieldAttribute final : TarnwickBaseAttribute {};

/// Names a method to call when the member is edited.
struct OnChangeCallbackAttribute final : TarnwickBaseAttribute {
    explicit OnChangeCallbackAttribute(std::string callback) : callback(std::move(callback)) {}

    std::string callback;
};

struct ReadOnlyAttribute final : TarnwickBaseAttribute {
    explicit ReadOnlyAttribute(EditorState state = EditorState::Play | EditorState::Pause) : state(state) {}

    EditorState state;
};

/// How a class appears in the menu from which a polymorphic field is filled.
struct ReferenceContent final : TarnwickBaseAttribute {
    ReferenceContent(std::string name, std::string path) : name(std::move(name)), path(std::move(path)) {}

    std::string name;
    std::string path;
    bool Hided = false;
};

} // namespace TarnwickFPSRuntime::CoreModules
