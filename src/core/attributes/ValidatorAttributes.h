/*
 * Describes conditions on a member's value as plain data; the checking itself is not done by these
 * classes. Some are bare markers, some carry a bound, and some carry the message to show.
 */
#pragma once

#include "core/attributes/TarnwickBaseAttribute.h"

namespace TarnwickFPSRuntime::CoreModules {

enum class MessageBoxSize { Inline, Small, Medium, Big };

/// Checks a member's value.
struct ValidatorAttribute : TarnwickBaseAttribute {
protected:
    ValidatorAttribute() = default;
};

struct AssetOnlyAttribute final : ValidatorAttribute {};
struct SceneObjectOnlyAttribute final : ValidatorAttribute {};

/// The bound is a number, or the name of the member that holds it.
struct MaxValueAttribute : ValidatorAttribute {
    // Leaves `property` empty, which tells a fixed bound from a named one.
    explicit MaxValueAttribute(float value) : value(value) {}
    // Here `value` keeps its default of 100, which is not the bound: that comes from the named
    // member.
    explicit MaxValueAttribute(std::string property) : property(std::move(property)) {}

    float value = 100.0f;
    std::string property;
};

struct MinValueAttribute : ValidatorAttribute {
    explicit MinValueAttribute(float value) : value(value) {}
    explicit MinValueAttribute(std::string property) : property(std::move(property)) {}

    float value = 0.0f;
    std::string property;
};

struct NotEmptyAttribute final : ValidatorAttribute {
    static constexpr std::string_view NameArgument = "{name}";
    static constexpr std::string_view DefaultMessageFormat = "{name} cannot be empty!";

    // Braces are needed, since a `std::string` is not made implicitly from a `std::string_view`.
    std::string Format{DefaultMessageFormat};
    MessageBoxSize Size = MessageBoxSize::Small;
};

struct NotNullAttribute final : ValidatorAttribute {
    static constexpr std::string_view NameArgument = "{name}";
    static constexpr std::string_view DefaultMessageFormat = "{name} cannot be null!";

    // A replacement text can use `{name}` too, where the member's name belongs.
    std::string Format{DefaultMessageFormat};
    MessageBoxSize Size = MessageBoxSize::Small;
};

} // namespace TarnwickFPSRuntime::CoreModules
